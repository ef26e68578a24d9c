#include "elements/toolkit/win32/win32_toolkit.h"

#include <windows.h>
#include <shellapi.h>

#include <string_view>

#include "elements/toolkit/win32/controls.h"
#include "elements/toolkit/win32/fault_handler.h"
#include "elements/toolkit/win32/wide_text.h"

namespace tk::win32 {

namespace {

bool IsKeyboardMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

}  // namespace

Win32Toolkit::Win32Toolkit() = default;

Win32Toolkit::~Win32Toolkit() = default;

std::unique_ptr<Control> Win32Toolkit::CreateMainWindow() {
  if (!application_) application_ = std::make_unique<ApplicationWindow>(*this);
  return std::make_unique<MainWindow>(*this, *application_);
}

std::unique_ptr<Control> Win32Toolkit::CreateControl(ControlKind kind, Control& parent,
                                                     const CreateOptions& options) {
  auto& parentControl = dynamic_cast<Win32Control&>(parent);
  MainWindow& window = parentControl.Window();
  HWND parentWindow = parentControl.Hwnd();
  switch (kind) {
    case ControlKind::Label:
      return std::make_unique<Label>(*this, window, parentWindow);
    case ControlKind::Edit:
      return std::make_unique<Edit>(*this, window, parentWindow, options);
    case ControlKind::ComboBox:
      return std::make_unique<ComboBox>(*this, window, parentWindow, options);
    case ControlKind::Button:
      return std::make_unique<Button>(*this, window, parentWindow);
    case ControlKind::Panel:
      return std::make_unique<Panel>(*this, window, parentWindow);
    case ControlKind::MainWindow:
      break;
  }
  // A main window has no parent control.
  return CreateMainWindow();
}

void Win32Toolkit::ShowApplication() {
  if (application_) application_->Show();
}

void Win32Toolkit::RunMessageLoop() {
  if (application_) {
    application_->Show();
    if (MainWindow* main = application_->Main()) main->Show();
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

void Win32Toolkit::RemoveMaximizeBox(std::intptr_t handle) {
  HWND window = reinterpret_cast<HWND>(handle);
  if (!IsWindow(window)) return;
  SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) & ~WS_MAXIMIZEBOX);
  DrawMenuBar(window);
}

int Win32Toolkit::ShowMessageBox(const Control* owner, const std::string& text,
                                 const std::string* caption, unsigned flags) {
  auto* ownerControl = dynamic_cast<const Win32Control*>(owner);
  std::wstring wideCaption = caption ? ToWide(*caption) : std::wstring();
  return MessageBoxW(ownerControl ? ownerControl->Hwnd() : nullptr, ToWide(text).c_str(),
                     caption ? wideCaption.c_str() : nullptr, flags);
}

void Win32Toolkit::ShellOpen(const std::string& file, int showCommand) {
  ShellExecuteW(nullptr, L"open", ToWide(file).c_str(), L"", L"", showCommand);
}

bool Win32Toolkit::FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TimeOfDay Win32Toolkit::UtcTimeOfDay() {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::optional<std::string> Win32Toolkit::TextResource(const std::string& name) {
  HRSRC resource = FindResourceW(nullptr, ToWide(name).c_str(), MAKEINTRESOURCEW(100));
  if (!resource) return std::nullopt;
  HGLOBAL loaded = LoadResource(nullptr, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return std::nullopt;
  std::string_view text(static_cast<const char*>(bytes), SizeofResource(nullptr, resource));
  return std::string(text.substr(0, text.find('\0')));
}

CodePlace Win32Toolkit::LocateCode(const void* address) {
  if (std::optional<CodePlace> place = ModulePlace(address)) return *place;
  return {ProgramPath(), reinterpret_cast<std::uintptr_t>(address) - 4096};
}

void Win32Toolkit::Terminate(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

}  // namespace tk::win32
