#pragma once

#include "toolkit/win32/control.h"

namespace tk::win32 {

// A COMBOBOX control: a drop-down list, or a drop-down box that can be typed
// into, with a vertical scroll bar and without integral height. Until its
// window is made it holds its items, its selection, its text limit and the
// width of its drop-down part, and keeps them as the window keeps them: a
// sorted list in the window's order, the typed-in text of an editable one
// following its selection.
class List final : public tk::List, public Win32Control {
 public:
  List(ControlHost& host, const ListOptions& options);

  void ApplyLayout() override;
  void RemakeFont() override;
  // A drop-down list takes no text and shows its selected item; an editable
  // one shows what was set or typed.
  void SetText(const std::string& text) override;
  std::string Text() const override;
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
  void Made(const Held& held) override;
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

  const ListOptions options_;
  int closedHeight_ = 0;
};

}  // namespace tk::win32
