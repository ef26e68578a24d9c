#include <windows.h>

#include <string>

#include "app/main_block.h"
#include "base/cp1251.h"
#include "toolkit/fault.h"
#include "toolkit/win32/fault_handler.h"
#include "toolkit/win32/win32_toolkit.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  tk::win32::Win32Toolkit toolkit;
  tk::Services& services = toolkit.System();
  tk::win32::InstallFaultHandlers(toolkit, services);
  std::wstring_view wide = GetCommandLineW();
  std::string commandLine = Utf16ToCp1251(std::u16string(wide.begin(), wide.end()));
  int exitCode = 0;
  tk::RunGuarded(toolkit, services, [&] { exitCode = RunProgram(toolkit, services, commandLine); });
  return exitCode;
}
