#pragma once

#include <functional>

#include "toolkit/win32/control.h"

namespace tk::win32 {

// A standard push button.
class Button final : public tk::Button, public Win32Control {
 public:
  explicit Button(ControlHost& host);

  void SetOnClick(std::function<void()> handler) override { onClick_ = std::move(handler); }
  bool IsTabStop() const override { return true; }
  void OnCommand(int code) override;

 private:
  std::function<void()> onClick_;
};

}  // namespace tk::win32
