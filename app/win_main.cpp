#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/main_block.h"
#include "elements/cp1251.h"
#include "elements/toolkit/fault.h"
#include "elements/toolkit/win32/fault_handler.h"
#include "elements/toolkit/win32/win32_toolkit.h"

// The run time's handler for an exception that escapes where none may (a
// destructor, a noexcept function): it says so on the error stream and
// aborts. This definition takes the place of the library's own, which would
// also bring in a demangler for the name of the exception's type.
void __gnu_cxx::__verbose_terminate_handler() {
  std::exception_ptr active = std::current_exception();
  std::fputs("terminate called", stderr);
  if (active) {
    try {
      std::rethrow_exception(active);
    } catch (const std::exception& e) {
      std::fputs(" after throwing an exception: ", stderr);
      std::fputs(e.what(), stderr);
    } catch (...) {
      std::fputs(" after throwing an exception", stderr);
    }
  }
  std::fputs("\n", stderr);
  std::abort();
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  tk::win32::Win32Toolkit toolkit;
  tk::win32::InstallFaultHandlers(toolkit);
  std::wstring_view wide = GetCommandLineW();
  std::string commandLine = Utf16ToCp1251(std::u16string(wide.begin(), wide.end()));
  int exitCode = 0;
  tk::RunGuarded(toolkit, [&] { exitCode = RunProgram(toolkit, commandLine); });
  return exitCode;
}
