/*
 * Copies screen pixels through GDI into plain 32-bit arrays and moves such arrays to and from BMP
 * files. In memory the rows run from the top without padding, and TopDownPixels describes that
 * layout to GDI for both capturing and loading. SaveBmp turns it into the bottom-up, padded 24-bit
 * layout of the file.
 */
#include "tests/support/screen_picture.h"

#include <filesystem>
#include <fstream>

namespace test_support {

BITMAPINFO TopDownPixels(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down; a positive one would hand over the rows from the
  // bottom.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  return info;
}

ScreenPixels CaptureScreen(const RECT& screen) {
  ScreenPixels result;
  result.width = screen.right - screen.left;
  result.height = screen.bottom - screen.top;
  BITMAPINFO info = TopDownPixels(result.width, result.height);
  void* bits = nullptr;
  HDC screenDc = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screenDc);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // CAPTUREBLT takes in layered windows lying over the area as well.
  BitBlt(dc, 0, 0, result.width, result.height, screenDc, screen.left, screen.top, SRCCOPY | CAPTUREBLT);
  // GDI may batch its calls, so the copy has to be flushed before the section's memory is read
  // directly.
  GdiFlush();
  // The pointer stays null when no section could be made; the size is then zeroed to match the
  // empty pixels. Rows of 32-bit pixels need no padding, so one run of width * height values holds
  // the picture.
  if (bits) {
    const auto* source = static_cast<const std::uint32_t*>(bits);
    result.pixels.assign(source, source + static_cast<size_t>(result.width) * result.height);
  } else {
    result.width = result.height = 0;
  }
  // The bitmap must leave the DC before it can be deleted.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screenDc);
  return result;
}

// The virtual screen's origin is the primary monitor's corner, so left and top are negative when a
// monitor stands left of it or above it.
ScreenPixels CaptureWholeScreen() {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return CaptureScreen(
      {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)});
}

std::optional<ScreenPixels> LoadBmp(const std::wstring& path) {
  HBITMAP loaded = static_cast<HBITMAP>(
      LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (!loaded) return std::nullopt;
  BITMAP size{};
  GetObjectW(loaded, sizeof size, &size);
  ScreenPixels picture;
  picture.width = size.bmWidth;
  picture.height = size.bmHeight;
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  BITMAPINFO info = TopDownPixels(picture.width, picture.height);
  HDC dc = CreateCompatibleDC(nullptr);
  // GetDIBits converts whatever colour depth the file had to 32 bits; fewer rows than asked for
  // count as a failed load.
  const int rows =
      GetDIBits(dc, loaded, 0, picture.height, picture.pixels.data(), &info, DIB_RGB_COLORS);
  DeleteDC(dc);
  DeleteObject(loaded);
  if (rows != picture.height) return std::nullopt;
  return picture;
}

bool SaveBmp(const ScreenPixels& picture, const std::wstring& path) {
  // 24 bits a pixel, bottom-up, rows padded to 4 bytes: read alike everywhere.
  const int rowBytes = (picture.width * 3 + 3) & ~3;
  std::vector<char> image(static_cast<size_t>(rowBytes) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t p = picture.pixels[static_cast<size_t>(y) * picture.width + x];
      // The top row goes last: with height 3, y = 0 lands in file row 2. The bytes follow as blue,
      // green, red.
      char* out = &image[static_cast<size_t>(picture.height - 1 - y) * rowBytes + x * 3];
      out[0] = static_cast<char>(p & 0xFF);
      out[1] = static_cast<char>((p >> 8) & 0xFF);
      out[2] = static_cast<char>((p >> 16) & 0xFF);
    }
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = picture.width;
  header.biHeight = picture.height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = static_cast<DWORD>(file.bfOffBits + image.size());
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(image.data(), static_cast<std::streamsize>(image.size()));
  return static_cast<bool>(out);
}

}  // namespace test_support
