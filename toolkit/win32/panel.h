#pragma once

#include "toolkit/win32/control.h"

namespace tk::win32 {

// A bevelled panel of the toolkit's own class.
class Panel final : public tk::Panel, public Win32Control {
 public:
  explicit Panel(ControlHost& host);

  void SetLook(const PanelLook& look) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint();

  PanelLook look_;
};

}  // namespace tk::win32
