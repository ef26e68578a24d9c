#pragma once

#include <functional>

#include "toolkit/win32/control.h"

namespace tk::win32 {

// A single-line EDIT control with sideways scrolling and the sunken edge.
class EditBox final : public tk::EditBox, public Win32Control {
 public:
  EditBox(ControlHost& host, const EditOptions& options);

  void SetEdge3D(bool on) override;
  void SetTextLimit(int limit) override;
  void SetOnChange(std::function<void()> handler) override { onChange_ = std::move(handler); }
  bool IsTabStop() const override { return true; }
  // Only an empty text, and only while no one is told of the box's changes:
  // a text set on a box that tells of it makes the window, whose change
  // notification tells.
  bool HoldsTextForWindow(const std::string& text) const override {
    return text.empty() && !onChange_;
  }
  void OnCommand(int code) override;

 private:
  std::function<void()> onChange_;
};

}  // namespace tk::win32
