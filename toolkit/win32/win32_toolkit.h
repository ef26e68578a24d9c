#pragma once

#include <memory>

#include "toolkit/services.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/gdi_cache.h"

namespace tk::win32 {

class ApplicationWindow;

// The product's toolkit: Windows' own windows and standard controls, driven
// through the Unicode functions.
class Win32Toolkit final : public Toolkit {
 public:
  explicit Win32Toolkit(Services& services);
  // With the product's services.
  Win32Toolkit();
  ~Win32Toolkit() override;

  // The first main window also makes the application window that carries
  // the taskbar button.
  std::unique_ptr<tk::MainWindow> CreateMainWindow() override;
  std::unique_ptr<tk::Label> CreateLabel(tk::MainWindow& window) override;
  std::unique_ptr<tk::EditBox> CreateEditBox(tk::MainWindow& window,
                                             const EditOptions& options) override;
  std::unique_ptr<tk::List> CreateList(tk::MainWindow& window, const ListOptions& options) override;
  std::unique_ptr<tk::Button> CreateButton(tk::MainWindow& window) override;
  std::unique_ptr<tk::Panel> CreatePanel(tk::MainWindow& window) override;
  void ShowApplication() override;
  void RunMessageLoop() override;
  void PostQuit() override;

  MessageAnswer ShowMessageBox(const Window* owner, std::string_view text,
                               const std::optional<std::string>& caption,
                               const MessageBoxStyle& style) override;

  // The services the windows end the process and report faults through.
  Services& System() const { return services_; }
  const GdiCache& Gdi() const { return gdi_; }
  GdiCache& Gdi() { return gdi_; }

 private:
  // Declared first: its fonts and brushes outlive every window.
  GdiCache gdi_;
  // Made with the first main window; it outlives every main window.
  std::unique_ptr<ApplicationWindow> application_;
  Services& services_;
};

}  // namespace tk::win32
