// Input no one means to give, through the real window and the real command
// line: each gets the result the rules give, and the program still answers.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/oltero_app.h"

namespace e2e {
namespace {

// The clipboard holds `text` as Unicode text, every character of it: an
// embedded NUL too, which ends the text for whoever pastes it.
bool PutOnClipboard(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool put = false;
  if (memory) {
    auto* target = static_cast<wchar_t*>(GlobalLock(memory));
    text.copy(target, text.size());
    target[text.size()] = L'\0';
    GlobalUnlock(memory);
    put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!put) GlobalFree(memory);
  }
  CloseClipboard();
  return put;
}

// Whether the program's window thread still handles messages.
bool Answers(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
}

using BadInput = OlteroTest;

// Pasted with Ctrl+V over the whole text of the box, then converted or
// calculated. Characters outside the digit alphabet count as 0, a character
// with no Windows-1251 form reads as "?", only the first 255 characters
// count, and the box holds at most 30,000.
TEST_F(BadInput, PastedTextGetsTheResultOfTheRules) {
  const std::wstring emojiAndLoneSurrogate = std::wstring(L"1") + L"\xD83D\xDE00" + L"2" +
                                             L'\xD800' + L"3";
  const struct {
    const char* what;
    Place box;
    std::wstring pasted;
    std::wstring held;  // what the box then holds
    int base;           // of the box's number; the result is in base 10
    const wchar_t* result;
  } cases[] = {
      {"30,000 characters, the box's limit", layout::kNumberBox, std::wstring(30000, L'1'),
       std::wstring(30000, L'1'), 2, L"-1"},
      {"an embedded NUL ends the text", layout::kNumberBox,
       std::wstring(L"12\0"
                    L"34",
                    5),
       L"12", 10, L"12"},
      {"an emoji and a lone surrogate", layout::kNumberBox, emojiAndLoneSurrogate,
       emojiAndLoneSurrogate, 10, L"10203"},
      {"Cyrillic letters", layout::kNumberBox, L"Я1Ж", L"Я1Ж", 36, L"36"},
      {"control characters", layout::kNumberBox, L"1\t2\x01", L"1\t2\x01", 10, L"1020"},
      {"a line break ends a single line", layout::kNumberBox, L"7\r\n8", L"7", 10, L"7"},
      {"30,000 characters in an operand", layout::kOperand1Box, std::wstring(30000, L'Z'),
       std::wstring(30000, L'Z'), 36, L"0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HWND box = At(c.box);
    ASSERT_TRUE(PutOnClipboard(c.pasted));
    app().Enter(c.box, L"");
    app().input().ClickCentre(box);
    ASSERT_TRUE(WaitUntil([&] { return app().input().Focus() == box; }));
    app().input().Key('V', {VK_CONTROL});
    ExpectTextBecomes(box, c.held, "the pasted text");
    if (c.box.left == layout::kNumberBox.box.left && c.box.top == layout::kNumberBox.box.top) {
      app().Pick(layout::kSourceBaseList, c.base);
      app().Pick(layout::kTargetBaseList, 10);
      app().Click(layout::kResultButton);
      ExpectTextBecomes(At(layout::kConvertedBox), c.result, "the converted number");
    } else {
      // Operand 1 plus 1, both in the base, the sum in base 10.
      app().Pick(layout::kOperand1BaseList, c.base);
      app().Enter(layout::kOperand2Box, L"1");
      app().Pick(layout::kOperand2BaseList, c.base);
      app().Pick(layout::kResultBaseList, 10);
      app().Click(layout::kAddButton);
      ExpectTextBecomes(At(layout::kCalcResultBox), c.result, "the sum");
    }
    EXPECT_TRUE(Answers(app().Window()));
  }
}

// A command line the program does not expect still starts it normally: the
// window comes up and works, and closing it ends the program with code 0.
TEST(BadCommandLine, StartsTheProgramNormally) {
  const struct {
    const char* what;
    std::wstring arguments;
  } cases[] = {
      {"30 KB of arguments", std::wstring(30000, L'x')},
      {"an opening quote never closed", L"\"/ih"},
      {"an unbalanced quote among the parameters", L"a \"b c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Oltero app(c.arguments);
    EXPECT_TRUE(Answers(app.Window()));
    app.Enter(layout::kNumberBox, L"ff");
    app.Pick(layout::kSourceBaseList, 16);
    app.Pick(layout::kTargetBaseList, 10);
    app.Click(layout::kResultButton);
    ExpectTextBecomes(app.At(layout::kConvertedBox), L"255", "the converted number");
    EXPECT_EQ(app.Close(), std::optional<DWORD>(0));
  }
}

}  // namespace
}  // namespace e2e
