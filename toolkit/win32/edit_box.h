#pragma once

#include <functional>

#include "toolkit/win32/control.h"

namespace tk::win32 {

// A single-line EDIT control with sideways scrolling and the sunken edge.
class EditBox final : public tk::EditBox, public Win32Control {
 public:
  EditBox(ControlHost& host, const EditOptions& options);

  // A text set before the window is made raises the change itself; the
  // window's change notification tells of the others.
  void SetText(const std::string& text) override;
  void SetEdge3D(bool on) override;
  void SetTextLimit(int limit) override;
  void SetOnChange(std::function<void()> handler) override { onChange_ = std::move(handler); }
  bool IsTabStop() const override { return true; }
  void OnCommand(int code) override;

 protected:
  void Made(const Held& held) override;
  // In the box's letter case.
  std::string AsKept(const std::string& text) const override;

 private:
  LetterCase letterCase_;
  std::function<void()> onChange_;
};

}  // namespace tk::win32
