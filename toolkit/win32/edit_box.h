#pragma once

#include <functional>

#include "toolkit/win32/control.h"

namespace tk::win32 {

// A single-line EDIT control with sideways scrolling and the sunken edge.
class EditBox final : public tk::EditBox, public Win32Control {
 public:
  EditBox(ControlHost& host, const EditOptions& options);

  void SetText(const std::string& text) override;
  void SetEdge3D(bool on) override;
  void SetTextLimit(int limit) override;
  void SetOnChange(std::function<void()> handler) override { onChange_ = std::move(handler); }
  bool IsTabStop() const override { return true; }
  bool KeepsTextAsGiven() const override { return false; }
  void OnCommand(int code) override;

 private:
  std::function<void()> onChange_;
};

}  // namespace tk::win32
