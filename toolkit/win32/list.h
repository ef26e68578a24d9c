#pragma once

#include <optional>

#include "toolkit/win32/control.h"

namespace tk::win32 {

// A COMBOBOX control: a drop-down list, or a drop-down box that can be typed
// into, with a vertical scroll bar and without integral height.
class List final : public tk::List, public Win32Control {
 public:
  List(ControlHost& host, const ListOptions& options);

  void ApplyLayout() override;
  void RemakeFont() override;
  void Made() override;
  bool HoldsTextForWindow(const std::string& text) const override { return text.empty(); }
  void SetDropDownWidth(int width) override;
  void SetTextLimit(int limit) override;
  void ClearItems() override;
  void AddItem(const std::string& item) override;
  int ItemCount() const override;
  std::string Item(int index) const override;
  int Selected() const override;
  void Select(int index) override;
  bool IsTabStop() const override { return true; }
  void OnCommand(int code) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Gives the list, closed part and opened part together, the height of
  // h * (n + 1) + 2 in the layout for a closed height h and n items, n kept
  // within 1 to 8.
  void FitDroppedHeight();
  // Sizes the selection field so that the closed list is as high as its
  // layout height maps to, whatever height the window system derives from
  // the font.
  void KeepClosedHeight();

  int closedHeight_ = 0;
  // The width of the part that drops down, for the window to be made.
  std::optional<int> dropDownWidth_;
};

}  // namespace tk::win32
