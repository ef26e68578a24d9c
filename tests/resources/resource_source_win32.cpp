// Reads the texts and the icon from the resources linked into this program,
// the way the program itself finds them.

#include "tests/resources/resource_source.h"

#include <windows.h>

#include "resources/resource_names.h"

namespace {

std::string ResourceBytes(const char* name, const char* type) {
  HRSRC found = FindResourceA(nullptr, name, type);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(nullptr, found);
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) return {};
  return std::string(static_cast<const char*>(data), SizeofResource(nullptr, found));
}

unsigned Word(const std::string& bytes, std::size_t at) {
  return static_cast<BYTE>(bytes[at]) | static_cast<BYTE>(bytes[at + 1]) << 8;
}

}  // namespace

std::string TextResource(const char* name) { return ResourceBytes(name, MAKEINTRESOURCEA(resource::kTextType)); }

IconSummary ProgramIcon() {
  if (LoadIconA(GetModuleHandleA(nullptr), resource::kIcon) == nullptr) return {};
  // The icon group: a 6-byte header (reserved, type 1, count), then 14-byte
  // entries (width, height, colour count, reserved, planes, bit count, ...).
  const std::string group = ResourceBytes(resource::kIcon, MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
  if (group.size() < 6 + 14 || Word(group, 0) != 0 || Word(group, 2) != 1) return {};
  IconSummary icon;
  icon.images = static_cast<int>(Word(group, 4));
  icon.width = static_cast<BYTE>(group[6]);
  icon.height = static_cast<BYTE>(group[7]);
  icon.colours = static_cast<BYTE>(group[8]);
  icon.bits_per_pixel = static_cast<int>(Word(group, 12));
  return icon;
}
