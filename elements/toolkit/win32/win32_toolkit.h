#pragma once

#include <memory>

#include "elements/toolkit/toolkit.h"

namespace tk::win32 {

class ApplicationWindow;

// The product's toolkit: Windows' own windows and standard controls, driven
// through the Unicode functions.
class Win32Toolkit final : public Toolkit {
 public:
  Win32Toolkit();
  ~Win32Toolkit() override;

  std::unique_ptr<Control> CreateMainWindow() override;
  std::unique_ptr<Control> CreateControl(ControlKind kind, Control& parent,
                                         const CreateOptions& options) override;
  void ShowApplication() override;
  void RunMessageLoop() override;
  void PostQuit() override;

  void RemoveMaximizeBox(std::intptr_t handle) override;

  int ShowMessageBox(const Control* owner, const std::string& text, const std::string* caption,
                     unsigned flags) override;
  void ShellOpen(const std::string& file, int showCommand) override;
  bool FileExists(const std::string& path) override;
  TimeOfDay UtcTimeOfDay() override;
  std::optional<std::string> TextResource(const std::string& name) override;
  CodePlace LocateCode(const void* address) override;
  [[noreturn]] void Terminate(int exitCode) override;

 private:
  // Made with the first main window; it outlives every main window.
  std::unique_ptr<ApplicationWindow> application_;
};

}  // namespace tk::win32
