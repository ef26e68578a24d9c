// Reads the encoded texts and the icon from the build's files.

#include "tests/resources/resource_source.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>

#include "resources/resource_names.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

unsigned Word(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

}  // namespace

std::string TextResource(const char* name) {
  // The resource script gives the About text and the lists of bases the
  // files encoded from about.txt.in and bases.txt.
  const std::string_view id(name);
  if (id == resource::kAboutText) return ReadFile(OLTERO_RESOURCE_TEXT_DIR "/about.bin");
  for (std::string_view list : resource::kBaseLists) {
    if (id == list) return ReadFile(OLTERO_RESOURCE_TEXT_DIR "/bases.bin");
  }
  return {};
}

IconSummary ProgramIcon() {
  // An .ico file: a 6-byte header (reserved, type 1, count), then 16-byte
  // entries (width, height, colour count, reserved, planes, bit count, ...).
  const std::string ico = ReadFile(OLTERO_ICON_FILE);
  if (ico.size() < 6 + 16 || Word(ico, 0) != 0 || Word(ico, 2) != 1) return {};
  IconSummary icon;
  icon.images = static_cast<int>(Word(ico, 4));
  icon.width = static_cast<std::uint8_t>(ico[6]);
  icon.height = static_cast<std::uint8_t>(ico[7]);
  icon.colours = static_cast<std::uint8_t>(ico[8]);
  icon.bits_per_pixel = static_cast<int>(Word(ico, 12));
  return icon;
}
