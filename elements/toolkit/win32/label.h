#pragma once

#include <windows.h>

#include "elements/toolkit/win32/control.h"

namespace tk::win32 {

// A static text control, beneath the other controls of its window.
class Label final : public tk::Label, public Win32Control {
 public:
  explicit Label(MainWindow& host);

  void SetTransparent(bool on) override;
  Size MeasureText(const std::string& text) const override;
  HBRUSH PrepareDc(HDC dc) const override;

 private:
  bool transparent_ = false;
};

}  // namespace tk::win32
