#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "elements/runtime/context.h"
#include "elements/runtime/data.h"
#include "toolkit/toolkit.h"

// The base of every visual element: it owns one platform control and holds
// the settings that all kinds share. The scheme writes the settings, then
// calls Init once, which applies them to the control.
class THIWin {
 public:
  // Pointer value that stands for the text-insertion pointer; any other
  // value shows the default arrow.
  static constexpr int kTextPointer = 19;

  // `parent` is null only for the main window.
  THIWin(ElementContext& ctx, THIWin* parent);
  virtual ~THIWin();
  THIWin(const THIWin&) = delete;
  THIWin& operator=(const THIWin&) = delete;

  int Left = 0;
  int Top = 0;
  int Width = 0;   // 0 leaves the control's width as it is
  int Height = 0;  // 0 leaves the control's height as it is
  tk::Colour Color;  // copied from the parent at construction
  bool Ctl3D = false;
  bool Visible = true;
  bool Enabled = true;
  int Cursor = 0;
  tk::TFontRec Font;
  bool ParentFont = false;

  // Makes the control if the kind has not made it yet and applies the
  // settings to it.
  virtual void Init();

  // Data point: the control's handle as an integer, the control being made
  // first if it does not exist yet. A control on the main window has its
  // window, and so a handle other than 0, once the main window shows; the
  // main window's own is there from its start.
  void Handle(TData& out, std::uint16_t index);

  // The platform control, made first if it does not exist yet.
  tk::Window& Control();
  bool HasControl() const { return control_ != nullptr; }

 protected:
  // Makes the kind's platform control and hands it to Keep.
  virtual void MakeControl() = 0;
  // Takes ownership of the control just made; gives it back typed.
  template <class Kind>
  Kind& Keep(std::unique_ptr<Kind> control) {
    Kind& typed = *control;
    control_ = std::move(control);
    return typed;
  }
  // The main window that the element's control sits on.
  virtual tk::MainWindow& HostWindow();

  // Applies the common settings in their fixed order; ApplyLook comes
  // between the colour and the enabled state.
  void ApplyCommonSettings();
  // What only some kinds have: an edit box's 3D edge, a label's
  // transparency.
  virtual void ApplyLook() {}
  // Gives the control the written width and height; a 0 keeps that side.
  void ApplySize();
  std::optional<tk::Size> WrittenSize();

  ElementContext& ctx_;
  THIWin* parent_;

 private:
  std::unique_ptr<tk::Window> control_;
};
