/*
 * Runs an edit box: Init makes and fills it, after which text changes reach onChange through
 * Changed, which can swallow the first.
 */
#include "elements/kinds/edit.h"

THIEdit::THIEdit(ElementContext& ctx, THIWin* parent) : THIWin(ctx, parent) {}

void THIEdit::MakeControl() {
  tk::EditOptions options;
  options.readOnly = ReadOnly;
  options.password = Password;
  options.letterCase = LetterCase == kUpperCase   ? tk::LetterCase::Upper
                       : LetterCase == kLowerCase ? tk::LetterCase::Lower
                                                  : tk::LetterCase::Unchanged;
  box_ = &Keep(ctx_.toolkit.CreateEditBox(HostWindow(), options));
}

tk::EditBox& THIEdit::Box() {
  // Called for its effect: box_ stays null until MakeControl has run.
  Control();
  return *box_;
}

void THIEdit::Init() {
  tk::EditBox& box = Box();
  box.SetText(InitialText);
  ApplyCommonSettings();
  skipNextChange_ = SkipFirstChange;
  // Attached after the initial text is set, so that SetText neither fires onChange nor uses up the
  // skip.
  box.SetOnChange([this] { Changed(); });
  if (TextLimit > 0) box.SetTextLimit(TextLimit);
}

void THIEdit::ApplyLook() { Box().SetEdge3D(Ctl3D); }

void THIEdit::Changed() {
  if (skipNextChange_) {
    skipNextChange_ = false;
    return;
  }
  onChange.Fire(TData::Str(Box().Text()));
}

void THIEdit::doText(TData& d, std::uint16_t) { Box().SetText(ToText(d)); }

void THIEdit::Text(TData& out, std::uint16_t) { out = TData::Str(Box().Text()); }
