#include "elements/kinds/win_exec.h"

THIWinExec::THIWinExec(ElementContext& ctx) : ctx_(ctx) {}

void THIWinExec::doShellOpen(TData& d, std::uint16_t) {
  std::string file = ReadText(Points.FileName, d, FileName);
  if (!ctx_.services.FileExists(file)) onNoFile.Fire(TData::Int(1));
  ctx_.services.ShellOpen(file, ShowMode);
}
