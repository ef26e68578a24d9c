#include "app/main_block.h"

#include "app/scheme.h"
#include "base/cp1251.h"

namespace {

bool IsWhiteSpace(char c) {
  unsigned char code = static_cast<unsigned char>(c);
  return code >= 1 && code <= ' ';
}

// Passes over white space and every empty quote pair found where white space
// is skipped; returns the position of the next token.
std::size_t SkipWhiteSpace(std::string_view line, std::size_t p) {
  for (;;) {
    while (p < line.size() && IsWhiteSpace(line[p])) ++p;
    if (p + 1 < line.size() && line[p] == '"' && line[p + 1] == '"') {
      p += 2;
    } else {
      return p;
    }
  }
}

// The token that starts at `p` after white space, quotes included; `p` moves
// past it. A quote opens a run, up to the next quote or the end of the line,
// that may hold white space.
std::string_view NextToken(std::string_view line, std::size_t& p) {
  p = SkipWhiteSpace(line, p);
  const std::size_t start = p;
  while (p < line.size() && static_cast<unsigned char>(line[p]) > ' ') {
    if (line[p] == '"') {
      ++p;
      while (p < line.size() && line[p] != '"') ++p;
      if (p < line.size()) ++p;
    } else {
      ++p;
    }
  }
  return line.substr(start, p - start);
}

}  // namespace

std::string FirstParameter(std::string_view commandLine) {
  // The raw command line ends at its terminating zero.
  commandLine = commandLine.substr(0, commandLine.find('\0'));
  std::size_t p = 0;
  NextToken(commandLine, p);  // the program's own name
  std::string_view parameter = NextToken(commandLine, p);
  if (parameter.size() >= 2 && parameter.front() == '"' && parameter.back() == '"') {
    parameter = parameter.substr(1, parameter.size() - 2);
  }
  return std::string(parameter);
}

int RunProgram(tk::Toolkit& toolkit, tk::Services& services, std::string_view commandLine) {
  if (FirstParameter(commandLine) == "/ih") {
    toolkit.ShowMessageBox(nullptr, Utf8ToCp1251("Сделано в HiAsm."), "HiAsm Info", {});
    return 0;
  }
  {
    TClassMainForm_D862FC scheme(toolkit, services);
    scheme.Start();
    toolkit.RunMessageLoop();
  }
  return 0;
}
