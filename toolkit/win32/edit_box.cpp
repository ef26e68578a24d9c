#include "toolkit/win32/edit_box.h"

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
    : Win32Control(host) {
  RegisterStandardChild(L"EDIT", EditStyle(options), WS_EX_CLIENTEDGE);
}

void EditBox::SetEdge3D(bool on) {
  const LONG_PTR exStyle = CurrentExStyle();
  ChangeExStyleTo(on ? exStyle | WS_EX_CLIENTEDGE : exStyle & ~WS_EX_CLIENTEDGE);
}

void EditBox::SetTextLimit(int limit) { SendMessageW(EnsureWindow(), EM_SETLIMITTEXT, limit, 0); }

void EditBox::OnCommand(int code) {
  if (code == EN_CHANGE && onChange_) onChange_();
}

}  // namespace tk::win32
