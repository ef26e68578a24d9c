#include "toolkit/win32/button.h"

namespace tk::win32 {

Button::Button(ControlHost& host) : Win32Control(host) {
  RegisterStandardChild(L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0);
}

void Button::OnCommand(int code) {
  if (code == BN_CLICKED && onClick_) onClick_();
}

}  // namespace tk::win32
