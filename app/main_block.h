#pragma once

#include <string>
#include <string_view>

#include "toolkit/services.h"
#include "toolkit/toolkit.h"

// The first command-line parameter, as the platform extracts it from the raw
// command line (Windows-1251 bytes): white space is every code 1 to 32 and
// empty quote pairs; the program's own name is passed over; a quoted run may
// hold spaces; outer quotes of the parameter are stripped.
//
// This is one rule for the whole line, the program's name included, and it
// is not Windows' own splitting (CommandLineToArgvW, the C run time's argv),
// which ends the name at its closing quote or, unquoted, at the first space
// or tab. The two differ at a line that starts with an empty quoted name:
// `"" /ih` gives the name "/ih" and no parameter here, so the program shows
// its window, where Windows would give an empty name and the parameter
// "/ih". Explorer, a shortcut and a command prompt always write the name
// first, so only a program that makes up its own command line meets this;
// the empty pairs skipped between the name and the parameter, which make
// `oltero.exe "" /ih` show the box, come from the same rule. A name whose
// quote is never closed (`"C:\oltero.exe /ih`) runs to the end of the line
// in both rules: no parameter, and the window is shown.
std::string FirstParameter(std::string_view commandLine);

// The whole life of the program: the "/ih" box, or the scheme built, started
// and run until its window is closed. Returns the process's exit code.
int RunProgram(tk::Toolkit& toolkit, tk::Services& services, std::string_view commandLine);
