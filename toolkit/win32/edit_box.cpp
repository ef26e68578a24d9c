#include "toolkit/win32/edit_box.h"

#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/window_calls.h"

namespace tk::win32 {

namespace {

DWORD EditStyle(const EditOptions& options) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
  if (options.readOnly) style |= ES_READONLY;
  if (options.password) style |= ES_PASSWORD;
  if (options.letterCase == LetterCase::Upper) style |= ES_UPPERCASE;
  if (options.letterCase == LetterCase::Lower) style |= ES_LOWERCASE;
  return style;
}

}  // namespace

EditBox::EditBox(ControlHost& host, const EditOptions& options)
    : Win32Control(host), letterCase_(options.letterCase) {
  RegisterStandardChild(L"EDIT", EditStyle(options), WS_EX_CLIENTEDGE);
}

void EditBox::SetText(const std::string& text) {
  Win32Control::SetText(text);
  if (Unmade() && onChange_) onChange_();
}

std::string EditBox::AsKept(const std::string& text) const {
  std::wstring wide = ToWide(Win32Control::AsKept(text));
  const DWORD length = static_cast<DWORD>(wide.size());
  if (letterCase_ == LetterCase::Upper) CharUpperBuffW(wide.data(), length);
  if (letterCase_ == LetterCase::Lower) CharLowerBuffW(wide.data(), length);
  return FromWide(wide);
}

void EditBox::SetEdge3D(bool on) {
  const LONG_PTR exStyle = CurrentExStyle();
  ChangeExStyleTo(on ? exStyle | WS_EX_CLIENTEDGE : exStyle & ~WS_EX_CLIENTEDGE);
}

void EditBox::SetTextLimit(int limit) {
  if (Held* held = Unmade()) {
    held->textLimit = limit;
  } else {
    SendMessageW(Hwnd(), EM_SETLIMITTEXT, limit, 0);
  }
}

void EditBox::Made(const Held& held) {
  if (held.textLimit != 0) SendMessageW(Hwnd(), EM_SETLIMITTEXT, held.textLimit, 0);
}

void EditBox::OnCommand(int code) {
  if (code == EN_CHANGE && onChange_) onChange_();
}

}  // namespace tk::win32
