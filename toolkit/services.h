#pragma once

// What the program asks of the system beside its windows: the shell, files,
// the clock, its own resources, where its code lies and the end of the
// process. The Win32 backend is the product's; the in-memory backend serves
// the tests. Texts are single-byte Windows-1251, as in the window toolkit.

#include <cstdint>
#include <optional>
#include <string>

namespace tk {

// How the shell shows the window of what it opens.
enum class ShowCommand { Hide, Normal, Minimized, Maximized, NoActivate, Show };

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Where a code address lies: the full path of its module and the offset from
// the module's start.
struct CodePlace {
  std::string modulePath;
  std::uintptr_t offset = 0;
};

class Services {
 public:
  virtual ~Services() = default;

  // The shell's "open" of a file or address.
  virtual void ShellOpen(const std::string& file, ShowCommand show) = 0;
  virtual bool FileExists(const std::string& path) = 0;
  virtual TimeOfDay UtcTimeOfDay() = 0;
  // One of the program's text resources, by name, without its terminating
  // zero.
  virtual std::optional<std::string> TextResource(const std::string& name) = 0;
  virtual CodePlace LocateCode(const void* address) = 0;
  // Ends the process at once with the exit code.
  [[noreturn]] virtual void Terminate(int exitCode) = 0;
};

}  // namespace tk
