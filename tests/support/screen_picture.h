#pragma once

// Pictures of the screen as a test sees it, saved as BMP files.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// Pixels of part of the screen, 0x00RRGGBB, row by row from the top.
struct ScreenPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// The layout of a picture's pixels as a device-independent bitmap: 32 bits
// each, row by row from the top.
BITMAPINFO TopDownPixels(int width, int height);

// What the screen shows in the rectangle, in screen coordinates.
ScreenPixels CaptureScreen(const RECT& screen);
// The whole screen, every monitor of it.
ScreenPixels CaptureWholeScreen();

// A picture read from a BMP file; nullopt when there is none to read.
std::optional<ScreenPixels> LoadBmp(const std::wstring& path);
// Writes the picture as a 24-bit BMP file; false if it could not.
bool SaveBmp(const ScreenPixels& picture, const std::wstring& path);

}  // namespace test_support
