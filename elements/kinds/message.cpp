#include "elements/kinds/message.h"

#include <iterator>

THIMessage::THIMessage(ElementContext& ctx, THIWin& owner) : ctx_(ctx), owner_(owner) {}

tk::MessageBoxStyle THIMessage::Style(std::int32_t buttons, std::int32_t icon,
                                      std::int32_t defaultButton) {
  using tk::MessageButtons, tk::MessageIcon, tk::DefaultButton;
  static constexpr MessageButtons kButtons[] = {
      MessageButtons::Ok,          MessageButtons::OkCancel,    MessageButtons::YesNo,
      MessageButtons::YesNoCancel, MessageButtons::RetryCancel, MessageButtons::AbortRetryIgnore};
  static constexpr MessageIcon kIcons[] = {MessageIcon::None, MessageIcon::Error,
                                           MessageIcon::Question, MessageIcon::Warning,
                                           MessageIcon::Information};
  static constexpr DefaultButton kDefaults[] = {DefaultButton::First, DefaultButton::Second,
                                                DefaultButton::Third};
  auto pick = [](const auto& table, std::int32_t code) {
    return code >= 0 && code < static_cast<std::int32_t>(std::size(table)) ? table[code]
                                                                            : table[0];
  };
  tk::MessageBoxStyle style;
  style.buttons = pick(kButtons, buttons);
  style.icon = pick(kIcons, icon);
  style.defaultButton = pick(kDefaults, defaultButton);
  return style;
}

namespace {

// The answers in the order of their codes, from 1.
constexpr tk::MessageAnswer kAnswers[] = {
    tk::MessageAnswer::Ok,     tk::MessageAnswer::Cancel, tk::MessageAnswer::Abort,
    tk::MessageAnswer::Retry,  tk::MessageAnswer::Ignore, tk::MessageAnswer::Yes,
    tk::MessageAnswer::No};

}  // namespace

std::int32_t THIMessage::AnswerCode(tk::MessageAnswer answer) {
  for (std::size_t k = 0; k < std::size(kAnswers); ++k) {
    if (kAnswers[k] == answer) return static_cast<std::int32_t>(k + 1);
  }
  return 0;
}

void THIMessage::doMessage(TData& d, std::uint16_t) {
  std::string text = ReadText(Points.Message, d, Message);
  std::string caption = ReadText(Points.Caption, d, Caption);
  std::int32_t buttons = ReadInt(Points.Buttons, d, Buttons);
  std::int32_t icon = ReadInt(Points.Icon, d, Icon);
  std::int32_t defaultButton = ReadInt(Points.DefaultButton, d, DefaultButton);
  std::int32_t answer = AnswerCode(ctx_.toolkit.ShowMessageBox(
      &owner_.Control(), text, caption, Style(buttons, icon, defaultButton)));
  onAnswer.Fire(TData::Int(answer));
  const Link* byAnswer[] = {&onOK, &onCancel, &onAbort, &onRetry, &onIgnore, &onYes, &onNo};
  static_assert(std::size(byAnswer) == std::size(kAnswers));
  if (answer >= 1) byAnswer[answer - 1]->Fire(TData());
}
