// oltero_window_picture PICTURE.bmp PROGRAM [ARGUMENTS...]
//
// Starts PROGRAM with the arguments as they stand on this command line,
// waits for the first window it shows (its main window or a message box),
// saves a picture of the whole window, caption included, as the end-to-end
// tests take it, closes the window as a user would and ends with PROGRAM's
// own exit code. Used by scripts/run.sh when there is no display to show
// the program on.

#include <windows.h>

#include <cstdio>
#include <cwctype>
#include <string>

#include "tests/e2e/harness.h"

namespace {

// Past one command-line token and the white space after it: a token runs to
// the next space or tab outside double quotes.
const wchar_t* SkipToken(const wchar_t* at) {
  bool quoted = false;
  for (; *at && (quoted || (*at != L' ' && *at != L'\t')); ++at)
    if (*at == L'"') quoted = !quoted;
  while (*at == L' ' || *at == L'\t') ++at;
  return at;
}

const wchar_t* SkipTokens(const wchar_t* line, int count) {
  while (*line == L' ' || *line == L'\t') ++line;
  for (int i = 0; i < count; ++i) line = SkipToken(line);
  return line;
}

// The windows a user meets first: a message box, or a window with controls.
bool IsShownFirst(HWND window) {
  return e2e::IsClass(window, L"#32770") || FindWindowExW(window, nullptr, nullptr, nullptr) != nullptr;
}

int Fail(const wchar_t* what) {
  std::fwprintf(stderr, L"%ls\n", what);
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return Fail(L"usage: oltero_window_picture PICTURE.bmp PROGRAM [ARGUMENTS...]");
  const std::wstring picture = argv[1];
  e2e::Process program(argv[2], SkipTokens(GetCommandLineW(), 3), e2e::FaultBoxes::kAreWindows);

  HWND window = program.WaitForWindow(IsShownFirst);
  if (!window) {
    if (const auto code = program.WaitForExit(0)) {
      std::fwprintf(stderr, L"The program ended with exit code %lu before it showed a window\n", *code);
      return static_cast<int>(*code);
    }
    return Fail(L"The program showed no window within 30 s");
  }

  const bool messageBox = e2e::IsClass(window, L"#32770");
  std::optional<e2e::Bitmap> shot;
  if (messageBox)
    shot = e2e::DrawnMessageBox(e2e::ReadMessageBox(window));
  else
    shot = e2e::Bitmap::Of(window);
  if (!shot || !shot->SaveBmp(picture)) return Fail(L"Could not save the picture of the window");

  if (HWND ok = messageBox ? GetDlgItem(window, IDOK) : nullptr)
    PostMessageW(ok, BM_CLICK, 0, 0);
  else
    PostMessageW(window, WM_CLOSE, 0, 0);
  const auto code = program.WaitForExit();
  if (!code) return Fail(L"The program did not end within 30 s of closing its window");
  return static_cast<int>(*code);
}
