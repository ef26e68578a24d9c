#pragma once

#include <cstdint>
#include <string>

#include "elements/kinds/win.h"
#include "elements/runtime/context.h"
#include "elements/runtime/data.h"
#include "elements/runtime/link.h"

// Shows a modal message box owned by a window and reports the answer.
class THIMessage {
 public:
  THIMessage(ElementContext& ctx, THIWin& owner);

  // The codes of Buttons, Icon and DefaultButton; any other code gives the
  // first of its kind.
  enum ButtonsCode : std::uint8_t {
    kOk = 0, kOkCancel = 1, kYesNo = 2, kYesNoCancel = 3, kRetryCancel = 4, kAbortRetryIgnore = 5
  };
  enum IconCode : std::uint8_t {
    kNoIcon = 0, kErrorIcon = 1, kQuestionIcon = 2, kWarningIcon = 3, kInformationIcon = 4
  };
  enum DefaultButtonCode : std::uint8_t { kFirstButton = 0, kSecondButton = 1, kThirdButton = 2 };

  std::string Message;
  std::string Caption;
  std::uint8_t Buttons = kOk;
  std::uint8_t Icon = kNoIcon;
  std::uint8_t DefaultButton = kFirstButton;

  // Data points that, when linked, supply the setting of the same name.
  struct DataPoints {
    Link Message;
    Link Caption;
    Link Buttons;
    Link Icon;
    Link DefaultButton;
  } Points;

  Link onAnswer;  // the answer as an integer
  Link onOK;
  Link onCancel;
  Link onAbort;
  Link onRetry;
  Link onIgnore;
  Link onYes;
  Link onNo;

  void doMessage(TData& d, std::uint16_t index);

  // The style of the box for the three codes; an unknown code gives the
  // OK button, no icon and the first button as the default respectively.
  static tk::MessageBoxStyle Style(std::int32_t buttons, std::int32_t icon,
                                   std::int32_t defaultButton);
  // The answer as onAnswer carries it: 1 for OK up to 7 for No, in the
  // order of the answer events; 0 when the box could not be shown.
  static std::int32_t AnswerCode(tk::MessageAnswer answer);

 private:
  ElementContext& ctx_;
  THIWin& owner_;
};
