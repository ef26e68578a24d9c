#pragma once

#include <cstdint>
#include <string>

#include "elements/runtime/context.h"
#include "elements/runtime/data.h"
#include "elements/runtime/link.h"
#include "toolkit/services.h"

// Hands a file or address to the shell's "open".
class THIWinExec {
 public:
  explicit THIWinExec(ElementContext& ctx);

  std::string FileName;
  tk::ShowCommand ShowMode = tk::ShowCommand::Hide;  // how the opened window is shown

  struct DataPoints {
    Link FileName;
  } Points;

  // Fired with the integer 1 when the value is not an existing file.
  Link onNoFile;

  void doShellOpen(TData& d, std::uint16_t index);

 private:
  ElementContext& ctx_;
};
