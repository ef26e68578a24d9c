#pragma once

#include <cstdint>
#include <string>

#include "elements/kinds/win.h"
#include "elements/runtime/link.h"

// A single-line edit box. Its platform control is made by Init.
class THIEdit : public THIWin {
 public:
  THIEdit(ElementContext& ctx, THIWin* parent);

  // The codes of LetterCase; any other code leaves the letters unchanged.
  static constexpr int kUnchangedCase = 0;
  static constexpr int kUpperCase = 1;
  static constexpr int kLowerCase = 2;

  std::string InitialText;  // the text the box starts with
  bool ReadOnly = false;
  bool Password = false;
  int LetterCase = kUnchangedCase;
  int TextLimit = 0;  // 0: the window system's default limit
  bool SkipFirstChange = false;  // the first change of the text raises no onChange

  // Fired with the new text as a string after every change of the text.
  Link onChange;

  void Init() override;
  // Input method: shows the text form of the datum.
  void doText(TData& d, std::uint16_t index);
  // Data point: the current text as a string, empty rather than null.
  void Text(TData& out, std::uint16_t index);

 protected:
  void MakeControl() override;
  void ApplyLook() override;

 private:
  tk::EditBox& Box();
  void Changed();

  tk::EditBox* box_ = nullptr;
  bool skipNextChange_ = false;
};
