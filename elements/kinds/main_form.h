#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "elements/kinds/win.h"
#include "elements/runtime/link.h"

// The main window. Construction makes the (hidden) window and adds the
// start-of-life entry to the deferred-initialisation list; the caption,
// border style and icon are applied as soon as they are set, the other
// settings by Init.
class THIMainForm : public THIWin {
 public:
  explicit THIMainForm(ElementContext& ctx);
  ~THIMainForm() override;

  int Opacity = 255;  // below 255 the window is made translucent

  // Fired with a null datum by the start-of-life entry.
  Link onStart;
  // Close veto: a non-zero value refuses a request to close the window.
  Link CanClose;

  // The code of the one border style there is: a fixed single border with
  // the caption, the system menu and both boxes. Any other code changes
  // nothing.
  static constexpr int kFixedBorder = 1;

  void SetCaption(const std::string& caption);
  void SetBorderStyle(int style);
  void SetIcon(const std::string& resourceName);
  void Init() override;

  // Makes the application visible, turns the event switch on and runs the
  // deferred-initialisation list.
  void Start();
  // The order Tab visits the controls of `elements` in, the window's other
  // buttons, edit boxes and lists after them in the order they were made.
  void SetTabOrder(const std::vector<THIWin*>& elements);
  // Switches Tab and Shift+Tab navigation on for the window's controls.
  void EnableTabNavigation();

  tk::MainWindow& Window();
  // The scheme's main window whose handle is `handle`, or null.
  static THIMainForm* WithHandle(const ElementContext& ctx, std::int32_t handle);

 protected:
  void MakeControl() override;
  tk::MainWindow& HostWindow() override { return Window(); }

 private:
  bool AcceptClose();

  tk::MainWindow* window_ = nullptr;
};
