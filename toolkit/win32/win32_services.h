#pragma once

#include "toolkit/services.h"

namespace tk::win32 {

// The product's services: the shell, the file system, the clock and the
// program's own module, through Windows' Unicode functions.
class Win32Services final : public Services {
 public:
  void ShellOpen(const std::string& file, ShowCommand show) override;
  bool FileExists(const std::string& path) override;
  TimeOfDay UtcTimeOfDay() override;
  std::optional<std::string> TextResource(const std::string& name) override;
  CodePlace LocateCode(const void* address) override;
  [[noreturn]] void Terminate(int exitCode) override;
};

}  // namespace tk::win32
