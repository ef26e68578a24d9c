/*
 * Carries out the toolkit's requests through Win32: it makes controls, pumps messages, shows
 * message boxes and reads resources. The first main window also brings the application window into
 * being, and later ones share it; the other controls are made on a main window the caller passes
 * in. 8-bit texts are widened before they reach the Unicode functions. The message loop shows the
 * windows first, then pumps until PostQuit has put WM_QUIT in the queue.
 */
#include "elements/toolkit/win32/win32_toolkit.h"

#include <windows.h>

#include <iterator>
#include <string_view>

#include "elements/cp1251.h"
#include "elements/toolkit/win32/application_window.h"
#include "elements/toolkit/win32/button.h"
#include "elements/toolkit/win32/edit_box.h"
#include "elements/toolkit/win32/fault_handler.h"
#include "elements/toolkit/win32/label.h"
#include "elements/toolkit/win32/list.h"
#include "elements/toolkit/win32/main_window.h"
#include "elements/toolkit/win32/panel.h"
#include "elements/toolkit/win32/wide_text.h"
#include "resources/resource_names.h"

namespace tk::win32 {

namespace {

bool IsKeyboardMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

MainWindow& Host(tk::MainWindow& window) { return dynamic_cast<MainWindow&>(window); }

UINT MessageBoxFlags(const MessageBoxStyle& style) {
  // Each table is indexed by the enumerator's value, so its entries must keep the order of the
  // enum, and a new enumerator needs an entry here.
  static constexpr UINT kButtons[] = {MB_OK,          MB_OKCANCEL,    MB_YESNO,
                                      MB_YESNOCANCEL, MB_RETRYCANCEL, MB_ABORTRETRYIGNORE};
  static constexpr UINT kIcons[] = {0, MB_ICONERROR, MB_ICONQUESTION, MB_ICONWARNING,
                                    MB_ICONINFORMATION};
  static constexpr UINT kDefaults[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3};
  return kButtons[static_cast<int>(style.buttons)] | kIcons[static_cast<int>(style.icon)] |
         kDefaults[static_cast<int>(style.defaultButton)] |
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
  // MessageBoxW returns 0 when it cannot show the box, which ends here as None.
  return MessageAnswer::None;
}

int ShowCommandOf(ShowCommand show) {
  static constexpr int kCommands[] = {SW_HIDE,      SW_SHOWNORMAL,    SW_SHOWMINIMIZED,
                                      SW_MAXIMIZE,  SW_SHOWNOACTIVATE, SW_SHOW};
  return kCommands[static_cast<int>(show)];
}

// A text as a zero-terminated UTF-16 string, held in place when it is no
// longer than the error box's, so that the box of a fault needs no memory.
class ZeroTerminatedWide {
 public:
  explicit ZeroTerminatedWide(std::string_view text) {
    // The array has one place more than kFaultTextCapacity, so a text of exactly that length still
    // fits with its terminator. Each byte becomes one UTF-16 unit, so the byte count is the length
    // needed.
    if (text.size() >= std::size(inPlace_)) {
      long_ = ToWide(text);
      return;
    }
    for (std::size_t k = 0; k < text.size(); ++k) inPlace_[k] = Cp1251ByteToUtf16(text[k]);
    inPlace_[text.size()] = L'\0';
  }
  ZeroTerminatedWide(const ZeroTerminatedWide&) = delete;
  ZeroTerminatedWide& operator=(const ZeroTerminatedWide&) = delete;
  // The pointer leads into this object, which must outlive its use. Only a text too long for the
  // array fills long_, so an empty long_ selects the array.
  const wchar_t* Get() const { return long_.empty() ? inPlace_ : long_.c_str(); }

 private:
  wchar_t inPlace_[kFaultTextCapacity + 1];
  std::wstring long_;
};

}  // namespace

Win32Toolkit::Win32Toolkit() = default;

// Defined where ApplicationWindow is a complete type, as the unique_ptr member needs to delete it.
Win32Toolkit::~Win32Toolkit() = default;

std::unique_ptr<tk::MainWindow> Win32Toolkit::CreateMainWindow() {
  if (!application_) application_ = std::make_unique<ApplicationWindow>(*this);
  return std::make_unique<MainWindow>(*this, gdi_, *application_);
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
    if (MainWindow* main = application_->Main()) main->Show();
    application_->ShowIcon();
  }
  bool quitSeen = false;
  while (!quitSeen) {
    // WaitMessage does not wake for messages an earlier peek left in the queue, so the inner loop
    // has to empty the queue before the next wait.
    WaitMessage();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        // The inner loop goes on after WM_QUIT, so messages still queued are dispatched before the
        // function returns.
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
  // Gives null for a null owner and for one that is not a Win32Control; the box then has no owner
  // window.
  auto* ownerControl = dynamic_cast<const Win32Control*>(owner);
  ZeroTerminatedWide wideText(text);
  ZeroTerminatedWide wideCaption(caption ? *caption : std::string_view());
  // An absent caption is passed as null, for which Windows shows its default title; an empty
  // caption would give a blank one.
  return AnswerOf(MessageBoxW(ownerControl ? ownerControl->Hwnd() : nullptr, wideText.Get(),
                              caption ? wideCaption.Get() : nullptr, MessageBoxFlags(style)));
}

// The shell's library is loaded on the first use rather than with the
// program: it and the libraries it needs take a good part of the start-up
// time, and most runs open no page at all.
void Win32Toolkit::ShellOpen(const std::string& file, ShowCommand show) {
  using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
  // The lookup runs once and its outcome is kept: after a failure every later call does nothing.
  // The library is not freed, so the pointer stays valid.
  static const auto shellExecute = [] {
    HMODULE shell = LoadLibraryW(L"shell32.dll");
    FARPROC found = shell ? GetProcAddress(shell, "ShellExecuteW") : nullptr;
    return reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void (*)()>(found));
  }();
  if (shellExecute) shellExecute(nullptr, L"open", ToWide(file).c_str(), L"", L"", ShowCommandOf(show));
}

bool Win32Toolkit::FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  // A directory does not count as a file, nor does a path whose attributes cannot be read.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TimeOfDay Win32Toolkit::UtcTimeOfDay() {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::optional<std::string> Win32Toolkit::TextResource(const std::string& name) {
  HRSRC resource =
      FindResourceW(nullptr, ToWide(name).c_str(), MAKEINTRESOURCEW(resource::kTextType));
  if (!resource) return std::nullopt;
  HGLOBAL loaded = LoadResource(nullptr, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return std::nullopt;
  std::string_view text(static_cast<const char*>(bytes), SizeofResource(nullptr, resource));
  // The text ends at its first zero byte: the four bytes "2", "3", 0, 0 give "23". Without a zero
  // byte, find returns npos and substr keeps the whole resource.
  return std::string(text.substr(0, text.find('\0')));
}

CodePlace Win32Toolkit::LocateCode(const void* address) {
  if (std::optional<CodePlace> place = ModulePlace(address)) return *place;
  // With no module found, the place is given in the program itself, as the address less 4096:
  // 0x5000 becomes 0x4000.
  return {ProgramPath(), reinterpret_cast<std::uintptr_t>(address) - 4096};
}

void Win32Toolkit::Terminate(int exitCode) { EndProcessNow(static_cast<UINT>(exitCode)); }

}  // namespace tk::win32
