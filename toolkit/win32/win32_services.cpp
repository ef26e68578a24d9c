#include "toolkit/win32/win32_services.h"

#include <windows.h>

#include <string_view>

#include "resources/resource_names.h"
#include "toolkit/win32/fault_handler.h"
#include "toolkit/win32/wide_text.h"

namespace tk::win32 {

namespace {

int ShowCommandOf(ShowCommand show) {
  switch (show) {
    case ShowCommand::Hide:
      return SW_HIDE;
    case ShowCommand::Normal:
      break;
    case ShowCommand::Minimized:
      return SW_SHOWMINIMIZED;
    case ShowCommand::Maximized:
      return SW_MAXIMIZE;
    case ShowCommand::NoActivate:
      return SW_SHOWNOACTIVATE;
    case ShowCommand::Show:
      return SW_SHOW;
  }
  return SW_SHOWNORMAL;
}

}  // namespace

// The shell's library is loaded on the first use rather than with the
// program: it and the libraries it needs take a good part of the start-up
// time, and most runs open no page at all.
void Win32Services::ShellOpen(const std::string& file, ShowCommand show) {
  using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
  static const auto shellExecute = [] {
    HMODULE shell = LoadLibraryW(L"shell32.dll");
    FARPROC found = shell ? GetProcAddress(shell, "ShellExecuteW") : nullptr;
    return reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void (*)()>(found));
  }();
  if (shellExecute) shellExecute(nullptr, L"open", ToWide(file).c_str(), L"", L"", ShowCommandOf(show));
}

bool Win32Services::FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TimeOfDay Win32Services::UtcTimeOfDay() {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::optional<std::string> Win32Services::TextResource(const std::string& name) {
  HRSRC resource =
      FindResourceW(nullptr, ToWide(name).c_str(), MAKEINTRESOURCEW(resource::kTextType));
  if (!resource) return std::nullopt;
  HGLOBAL loaded = LoadResource(nullptr, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return std::nullopt;
  std::string_view text(static_cast<const char*>(bytes), SizeofResource(nullptr, resource));
  return std::string(text.substr(0, text.find('\0')));
}

CodePlace Win32Services::LocateCode(const void* address) {
  if (std::optional<CodePlace> place = ModulePlace(address)) return *place;
  return {ProgramPath(), reinterpret_cast<std::uintptr_t>(address) - 4096};
}

void Win32Services::Terminate(int exitCode) { EndProcessNow(static_cast<UINT>(exitCode)); }

}  // namespace tk::win32
