#pragma once

#include <string>

// Where the resource checks read from: the encoded text files of the build
// natively, the test program's own resources on Windows.

// The bytes of the text resource `name` (type 100), terminating zero
// included; empty if there is no such resource.
std::string TextResource(const char* name);

// What the icon resource holds: how many images, and the size and
// colour count of the first.
struct IconSummary {
  int images = 0;
  int width = 0;
  int height = 0;
  int colours = 0;
  int bits_per_pixel = 0;
};
IconSummary ProgramIcon();
