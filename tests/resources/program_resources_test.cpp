// The version resource and the manifest of the built program, read from the
// file as Explorer and the loader read them.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Works on one built program file without running it. The fixture copies the version block into
// memory before its tests, Manifest() maps the file as data and hands back the manifest as plain
// text, and ProgramMachine() parses the raw file headers. The processor test joins the last two:
// what the headers say must match what the manifest claims. Both helpers report failure through
// their result, an empty string or 0, and leave the judgement to the test that calls them.
const wchar_t* const kProgram = L"" OLTERO_PROGRAM_FILE;

// The program's version resource, as GetFileVersionInfoW gives it.
class VersionResource : public testing::Test {
 protected:
  // A fatal assertion here makes the framework skip the test body, so the tests and Value() can
  // count on data_ being filled.
  void SetUp() override {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(kProgram, &ignored);
    ASSERT_NE(size, 0u) << "no version resource in " << testing::PrintToString(std::wstring(kProgram));
    data_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(kProgram, 0, size, data_.data()));
  }

  // The string value `name` in the first language the resource lists.
  std::wstring Value(const wchar_t* name) {
    // The block stores its translations as an array of such pairs. The pointer is set to the first
    // pair, inside data_, so nothing has to be freed.
    struct Translation {
      WORD language;
      WORD codePage;
    }* translations = nullptr;
    UINT length = 0;
    // For this block the length is in bytes. Anything shorter than one full pair would make the
    // reads below run past the entry.
    if (!VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                        &length) ||
        length < sizeof(Translation))
      return L"(no translation)";
    wchar_t path[128];
    // Strings are filed under language and code page as eight hex digits: 0x0419 and 0x04b0 lead
    // to \StringFileInfo\041904b0\ProductName. The longest name asked for here, OriginalFilename,
    // makes 41 characters, well within the 128.
    swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translations->language, translations->codePage, name);
    wchar_t* value = nullptr;
    if (!VerQueryValueW(data_.data(), path, reinterpret_cast<void**>(&value), &length)) return L"(missing)";
    // For strings the length is in characters and counts the terminating zero, so a stored "1.1"
    // reports 4 and yields 3. The check for 0 keeps the unsigned subtraction from wrapping to a
    // huge length.
    return std::wstring(value, length > 0 ? length - 1 : 0);
  }

  // Owns the bytes that the pointers from VerQueryValueW lead into; resizing it while one of them
  // is in use would leave that pointer dangling.
  std::vector<char> data_;
};

TEST_F(VersionResource, NamesTheProductItsVersionAndThePublisher) {
  // The empty wide literal before the version macro turns the joined literal wide, which works as
  // long as the macro is itself a string literal.
  const struct {
    const wchar_t* name;
    std::wstring value;
  } cases[] = {
      {L"ProductName", L"Ольтеро"},
      {L"CompanyName", L"Ксантор"},
      {L"ProductVersion", L"" OLTERO_VERSION},
      {L"FileVersion", L"" OLTERO_VERSION},
      {L"OriginalFilename", L"oltero.exe"},
  };
  // A failed lookup comes back as a bracketed text, so the mismatch message shows whether the
  // translation or the string was absent.
  for (const auto& c : cases) EXPECT_EQ(Value(c.name), c.value) << testing::PrintToString(std::wstring(c.name));
}

TEST_F(VersionResource, DescribesTheFileInRussian) {
  const std::wstring description = Value(L"FileDescription");
  // Searching backwards from position 0 can match at the start alone, so this is a "begins with"
  // check.
  EXPECT_EQ(description.rfind(L"Ольтеро: ", 0), 0u) << testing::PrintToString(description);
  EXPECT_NE(description.find(L"систем"), std::wstring::npos) << testing::PrintToString(description);
}

TEST_F(VersionResource, FixedPartGivesTheSameVersionForAnApplication) {
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The path of a single backslash asks for the root block, the binary part that does not depend
  // on a language.
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_GE(length, sizeof *fixed);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // The high word is the major number and the low word the minor one: 0x00010002 reads as "1.2".
  // The version macro therefore needs exactly two parts here; "1.2.0" would not match.
  const std::wstring version = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                               std::to_wstring(LOWORD(fixed->dwFileVersionMS));
  EXPECT_EQ(version, L"" OLTERO_VERSION);
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

// The text of the program's manifest, loaded as the loader finds it.
std::string Manifest() {
  // Mapped as data, the program runs no code and loads none of its imports, so a program for
  // another processor can be read as well.
  HMODULE module = LoadLibraryExW(kProgram, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) return {};
  std::string text;
  // Resource number 1 is the id under which an executable carries the manifest for its own
  // process.
  if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {  // RT_MANIFEST
    if (HGLOBAL loaded = LoadResource(module, found))
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
  }
  // The locked bytes belong to the mapped module, so the text has to be copied before this call.
  FreeLibrary(module);
  return text;
}

TEST(Manifest, NamesWindows7To11AndAsksForNoElevation) {
  const std::string manifest = Manifest();
  ASSERT_FALSE(manifest.empty()) << "no manifest resource 1 in the program";
  const struct {
    const char* what;
    const char* text;
  } wanted[] = {
      {"Windows 7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
      {"Windows 8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
      {"Windows 8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
      {"Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
      {"no elevation", "level=\"asInvoker\""},
  };
  // These are plain substring searches, so a change of case or quoting in the manifest counts as
  // missing. The loop goes on after a miss and reports the other absent entries in the same run.
  for (const auto& w : wanted) EXPECT_NE(manifest.find(w.text), std::string::npos) << w.what;
}

// The order inside dpiAwareness matters: Windows takes the first value it recognises, so version 2
// has to stand before the plain per-monitor mode.
TEST(Manifest, DeclaresPerMonitorDpiAwarenessWithTheSystemDpiBeforeIt) {
  const std::string manifest = Manifest();
  const struct {
    const char* what;
    const char* text;
  } wanted[] = {
      {"Windows 10 and 11: per monitor, version 2 first",
       "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
       "PerMonitor</dpiAwareness>"},
      {"Windows 8.1: per monitor; Windows 7 and 8: the system's resolution",
       "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>"},
  };
  for (const auto& w : wanted) EXPECT_NE(manifest.find(w.text), std::string::npos) << w.what;
}

// The processor the program's file is built for, from its file header
// (IMAGE_FILE_MACHINE_...), or 0 when the file cannot be read as a program.
WORD ProgramMachine() {
  HANDLE file = CreateFileW(kProgram, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  // The headers are looked for in the first 4096 bytes; a file whose NT headers end beyond that
  // gives 0.
  std::vector<char> headers(4096);
  DWORD read = 0;
  const BOOL done = ReadFile(file, headers.data(), static_cast<DWORD>(headers.size()), &read, nullptr);
  // Closed before the checks below, so their early returns leave no open handle.
  CloseHandle(file);
  IMAGE_DOS_HEADER dos;
  if (!done || read < sizeof dos) return 0;
  memcpy(&dos, headers.data(), sizeof dos);
  IMAGE_NT_HEADERS nt;
  // The sign is tested first because the sum is unsigned: an offset of -8 plus the header size
  // would wrap to a small number, pass the limit and make the copy start before the buffer.
  if (dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew < 0 || dos.e_lfanew + sizeof nt > read) return 0;
  memcpy(&nt, headers.data() + dos.e_lfanew, sizeof nt);
  // The signature and file header lie at the same offsets in the 32-bit and 64-bit forms, so the
  // machine is read correctly whichever form this test is compiled with.
  return nt.Signature == IMAGE_NT_SIGNATURE ? nt.FileHeader.Machine : 0;
}

TEST(Manifest, NamesTheProcessorOfItsOwnProgram) {
  const struct {
    WORD machine;
    const char* architecture;
  } architectures[] = {
      {IMAGE_FILE_MACHINE_AMD64, "amd64"},
      {IMAGE_FILE_MACHINE_I386, "x86"},
      {IMAGE_FILE_MACHINE_ARM64, "arm64"},
  };
  const WORD machine = ProgramMachine();
  // The 0 of an unreadable file is not in the table either, so it ends at the assertion below.
  const auto* found = std::find_if(std::begin(architectures), std::end(architectures),
                                   [&](const auto& a) { return a.machine == machine; });
  ASSERT_NE(found, std::end(architectures)) << "the program's file header names the machine " << machine;
  const std::string manifest = Manifest();
  const size_t identity = manifest.find("<assemblyIdentity ");
  ASSERT_NE(identity, std::string::npos) << "no assemblyIdentity in the manifest";
  // Cut down to the first identity element, so that an architecture named elsewhere in the
  // manifest cannot satisfy the check.
  const std::string element = manifest.substr(identity, manifest.find("/>", identity) - identity);
  EXPECT_NE(element.find(std::string(" processorArchitecture=\"") + found->architecture + "\""), std::string::npos)
      << "a program for " << found->architecture << ", its manifest's identity: " << element;
}

TEST(Manifest, KeepsTheClassicControls) {
  // Version 6 of the common controls would change how every control looks.
  EXPECT_EQ(Manifest().find("Microsoft.Windows.Common-Controls"), std::string::npos);
}

}  // namespace
