#include "elements/kinds/message.h"

#include <iterator>

THIMessage::THIMessage(ElementContext& ctx, THIWin& owner) : ctx_(ctx), owner_(owner) {}

namespace {

tk::MessageButtons ButtonsOf(std::int32_t code) {
  using tk::MessageButtons;
  switch (code) {
    case THIMessage::kOkCancel: return MessageButtons::OkCancel;
    case THIMessage::kYesNo: return MessageButtons::YesNo;
    case THIMessage::kYesNoCancel: return MessageButtons::YesNoCancel;
    case THIMessage::kRetryCancel: return MessageButtons::RetryCancel;
    case THIMessage::kAbortRetryIgnore: return MessageButtons::AbortRetryIgnore;
    default: return MessageButtons::Ok;
  }
}

tk::MessageIcon IconOf(std::int32_t code) {
  using tk::MessageIcon;
  switch (code) {
    case THIMessage::kErrorIcon: return MessageIcon::Error;
    case THIMessage::kQuestionIcon: return MessageIcon::Question;
    case THIMessage::kWarningIcon: return MessageIcon::Warning;
    case THIMessage::kInformationIcon: return MessageIcon::Information;
    default: return MessageIcon::None;
  }
}

tk::DefaultButton DefaultButtonOf(std::int32_t code) {
  using tk::DefaultButton;
  switch (code) {
    case THIMessage::kSecondButton: return DefaultButton::Second;
    case THIMessage::kThirdButton: return DefaultButton::Third;
    default: return DefaultButton::First;
  }
}

}  // namespace

tk::MessageBoxStyle THIMessage::Style(std::int32_t buttons, std::int32_t icon,
                                      std::int32_t defaultButton) {
  tk::MessageBoxStyle style;
  style.buttons = ButtonsOf(buttons);
  style.icon = IconOf(icon);
  style.defaultButton = DefaultButtonOf(defaultButton);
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
