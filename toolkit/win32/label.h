#pragma once

#include <windows.h>

#include "toolkit/win32/control.h"

namespace tk::win32 {

// A static text control, beneath the other controls of its window, or just
// above the one it names.
class Label final : public tk::Label, public Win32Control {
 public:
  explicit Label(ControlHost& host);

  void SetTransparent(bool on) override;
  Size MeasureText(const std::string& text) const override;
  void FitToText() override;
  // The label's window stands just above the control's, where Windows
  // looks for the name of a control without a text.
  void SetNamedControl(const tk::Window& control) override;
  void SetSize(int width, int height) override;
  void SetBounds(const Rect& bounds) override;
  void SetText(const std::string& text) override;
  // A label fitted to its text is fitted again in the font and the scale
  // of the moment.
  void ApplyLayout() override;
  void RemakeFont() override;
  HBRUSH PrepareDc(HDC dc) const override;
  // Beneath the other controls, or just above the one it names.
  ZOrderFacts StackingFacts() const override { return {CreationNumber(), true, namedNumber_}; }

 private:
  // Sets the layout size that holds the text's extent plus a pixel each way.
  void Fit();

  // The creation number of the control the label names; 0 for none. A
  // number names no control once that control is gone.
  int namedNumber_ = 0;
  bool transparent_ = false;
  bool fitted_ = false;
};

}  // namespace tk::win32
