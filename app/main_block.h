#pragma once

#include <string>
#include <string_view>

#include "toolkit/services.h"
#include "toolkit/toolkit.h"

// The first command-line parameter, as the platform extracts it from the raw
// command line (Windows-1251 bytes): white space is every code 1 to 32 and
// empty quote pairs; the program's own name is passed over; a quoted run may
// hold spaces; outer quotes of the parameter are stripped.
std::string FirstParameter(std::string_view commandLine);

// The whole life of the program: the "/ih" box, or the scheme built, started
// and run until its window is closed. Returns the process's exit code.
int RunProgram(tk::Toolkit& toolkit, tk::Services& services, std::string_view commandLine);
