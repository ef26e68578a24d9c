#include "toolkit/win32/win32_toolkit.h"

#include <windows.h>

#include <iterator>
#include <string_view>

#include "base/cp1251.h"
#include "toolkit/fault.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/button.h"
#include "toolkit/win32/edit_box.h"
#include "toolkit/win32/label.h"
#include "toolkit/win32/list.h"
#include "toolkit/win32/main_window.h"
#include "toolkit/win32/panel.h"
#include "toolkit/win32/wide_text.h"
#include "toolkit/win32/win32_services.h"

namespace tk::win32 {

namespace {

bool IsKeyboardMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

// The product's services hold nothing of their own: one serves every toolkit.
Services& ProductServices() {
  static Win32Services services;
  return services;
}

MainWindow& Host(tk::MainWindow& window) { return dynamic_cast<MainWindow&>(window); }

UINT ButtonsFlag(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      break;
    case MessageButtons::OkCancel:
      return MB_OKCANCEL;
    case MessageButtons::YesNo:
      return MB_YESNO;
    case MessageButtons::YesNoCancel:
      return MB_YESNOCANCEL;
    case MessageButtons::RetryCancel:
      return MB_RETRYCANCEL;
    case MessageButtons::AbortRetryIgnore:
      return MB_ABORTRETRYIGNORE;
  }
  return MB_OK;
}

UINT IconFlag(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      break;
    case MessageIcon::Error:
      return MB_ICONERROR;
    case MessageIcon::Question:
      return MB_ICONQUESTION;
    case MessageIcon::Warning:
      return MB_ICONWARNING;
    case MessageIcon::Information:
      return MB_ICONINFORMATION;
  }
  return 0;
}

UINT DefaultButtonFlag(DefaultButton button) {
  switch (button) {
    case DefaultButton::First:
      break;
    case DefaultButton::Second:
      return MB_DEFBUTTON2;
    case DefaultButton::Third:
      return MB_DEFBUTTON3;
  }
  return MB_DEFBUTTON1;
}

UINT MessageBoxFlags(const MessageBoxStyle& style) {
  return ButtonsFlag(style.buttons) | IconFlag(style.icon) | DefaultButtonFlag(style.defaultButton) |
         (style.modality == Modality::Task ? MB_TASKMODAL : MB_APPLMODAL);
}

MessageAnswer AnswerOf(int id) {
  switch (id) {
    case IDOK:
      return MessageAnswer::Ok;
    case IDCANCEL:
      return MessageAnswer::Cancel;
    case IDABORT:
      return MessageAnswer::Abort;
    case IDRETRY:
      return MessageAnswer::Retry;
    case IDIGNORE:
      return MessageAnswer::Ignore;
    case IDYES:
      return MessageAnswer::Yes;
    case IDNO:
      return MessageAnswer::No;
  }
  return MessageAnswer::None;
}

// A text as a zero-terminated UTF-16 string, held in place when it is no
// longer than the error box's, so that the box of a fault needs no memory.
class ZeroTerminatedWide {
 public:
  explicit ZeroTerminatedWide(std::string_view text) {
    if (text.size() >= std::size(inPlace_)) {
      long_ = ToWide(text);
      return;
    }
    for (std::size_t k = 0; k < text.size(); ++k) inPlace_[k] = Cp1251ByteToUtf16(text[k]);
    inPlace_[text.size()] = L'\0';
  }
  ZeroTerminatedWide(const ZeroTerminatedWide&) = delete;
  ZeroTerminatedWide& operator=(const ZeroTerminatedWide&) = delete;
  const wchar_t* Get() const { return long_.empty() ? inPlace_ : long_.c_str(); }

 private:
  wchar_t inPlace_[kFaultTextCapacity + 1];
  std::wstring long_;
};

}  // namespace

Win32Toolkit::Win32Toolkit(Services& services) : services_(services) {}

Win32Toolkit::Win32Toolkit() : Win32Toolkit(ProductServices()) {}

Win32Toolkit::~Win32Toolkit() = default;

std::unique_ptr<tk::MainWindow> Win32Toolkit::CreateMainWindow() {
  if (!application_) application_ = std::make_unique<ApplicationWindow>(*this, services_);
  return std::make_unique<MainWindow>(*this, services_, gdi_, *application_);
}

std::unique_ptr<tk::Label> Win32Toolkit::CreateLabel(tk::MainWindow& window) {
  return std::make_unique<Label>(Host(window));
}

std::unique_ptr<tk::EditBox> Win32Toolkit::CreateEditBox(tk::MainWindow& window,
                                                         const EditOptions& options) {
  return std::make_unique<EditBox>(Host(window), options);
}

std::unique_ptr<tk::List> Win32Toolkit::CreateList(tk::MainWindow& window,
                                                   const ListOptions& options) {
  return std::make_unique<List>(Host(window), options);
}

std::unique_ptr<tk::Button> Win32Toolkit::CreateButton(tk::MainWindow& window) {
  return std::make_unique<Button>(Host(window));
}

std::unique_ptr<tk::Panel> Win32Toolkit::CreatePanel(tk::MainWindow& window) {
  return std::make_unique<Panel>(Host(window));
}

void Win32Toolkit::ShowApplication() {
  if (application_) application_->Show();
}

void Win32Toolkit::RunMessageLoop() {
  if (application_) {
    application_->Show();
    if (auto* main = dynamic_cast<MainWindow*>(WindowObject::BoundTo(application_->Main()))) {
      main->Show();
    }
    application_->ShowIcon();
  }
  bool quitSeen = false;
  while (!quitSeen) {
    WaitMessage();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        quitSeen = true;
        continue;
      }
      if (IsKeyboardMessage(message.message)) TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  if (application_) application_->DestroyIfClosed();
}

void Win32Toolkit::PostQuit() { PostQuitMessage(0); }

MessageAnswer Win32Toolkit::ShowMessageBox(const Window* owner, std::string_view text,
                                           const std::optional<std::string>& caption,
                                           const MessageBoxStyle& style) {
  auto* ownerWindow = dynamic_cast<const ToolkitWindow*>(owner);
  ZeroTerminatedWide wideText(text);
  ZeroTerminatedWide wideCaption(caption ? *caption : std::string_view());
  return AnswerOf(MessageBoxW(ownerWindow ? ownerWindow->Hwnd() : nullptr, wideText.Get(),
                              caption ? wideCaption.Get() : nullptr, MessageBoxFlags(style)));
}

}  // namespace tk::win32
