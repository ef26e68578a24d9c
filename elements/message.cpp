#include "elements/message.h"

#include <iterator>

THIMessage::THIMessage(ElementContext& ctx, THIWin& owner) : ctx_(ctx), owner_(owner) {}

unsigned THIMessage::Flags(std::int32_t buttons, std::int32_t icon, std::int32_t defaultButton) {
  static constexpr unsigned kButtons[] = {tk::kMbOk,          tk::kMbOkCancel,
                                          tk::kMbYesNo,       tk::kMbYesNoCancel,
                                          tk::kMbRetryCancel, tk::kMbAbortRetryIgnore};
  static constexpr unsigned kIcons[] = {0, tk::kMbIconError, tk::kMbIconQuestion,
                                        tk::kMbIconWarning, tk::kMbIconInformation};
  static constexpr unsigned kDefaults[] = {0, tk::kMbDefButton2, tk::kMbDefButton3};
  auto pick = [](const auto& table, std::int32_t code) -> unsigned {
    return code >= 0 && code < static_cast<std::int32_t>(std::size(table)) ? table[code] : 0;
  };
  return pick(kButtons, buttons) | pick(kIcons, icon) | pick(kDefaults, defaultButton);
}

void THIMessage::doMessage(TData& d, std::uint16_t) {
  std::string text = ReadText(Points.Message, d, Message);
  std::string caption = ReadText(Points.Caption, d, Caption);
  std::int32_t buttons = ReadInt(Points.Buttons, d, Buttons);
  std::int32_t icon = ReadInt(Points.Icon, d, Icon);
  std::int32_t defaultButton = ReadInt(Points.DefaultButton, d, DefaultButton);
  int answer = ctx_.toolkit.ShowMessageBox(&owner_.Control(), text, &caption,
                                           Flags(buttons, icon, defaultButton));
  onAnswer.Fire(TData::Int(answer));
  // The answers IDOK (1) to IDNO (7), in order.
  const Link* byAnswer[] = {&onOK, &onCancel, &onAbort, &onRetry, &onIgnore, &onYes, &onNo};
  if (answer >= tk::kIdOk && answer <= tk::kIdNo) byAnswer[answer - tk::kIdOk]->Fire(TData());
}
