/*
 * Sends keys and clicks to a window of mixed controls and reads the outcome from the system's
 * focus, the edit text, the list's selection and click counts. The controls are made before Start,
 * and their order of creation is the order Tab follows: first, second, list, edit, then round to
 * first. The tests count their Tab presses by that order, so a control added to the fixture can
 * shift them.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit/win32/program_window.h"

namespace win32_test {
namespace {

// Tab stops made in an order like the program's: buttons first, then the
// edit boxes and lists, with a label, a disabled button, a hidden edit box
// and a panel in between that Tab passes over.
class KeyboardTest : public ProgramWindow {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    first = &MakeButton({35, 85, 65, 20}, "Результат");
    second = &MakeButton({5, 120, 30, 20}, "О...");
    MakeLabel({5, 10, 80, 14}, "из системы");
    MakeButton({40, 120, 60, 20}, "На сайт").SetEnabled(false);
    list = &MakeList({105, 35, 120, 21});
    for (const char* item : {"2", "3", "4"}) list->AddItem(item);
    // Selected() counts from 0, so one Down from here gives 1, the value the tests below expect.
    list->Select(0);
    MakeEdit({105, 60, 120, 21}).SetVisible(false);
    MakePanel({230, 5, 5, 105});
    edit = &MakeEdit({105, 85, 120, 21});
    Start();
  }

  HWND Focused() const { return GetFocus(); }

  tk::Button* first = nullptr;
  tk::Button* second = nullptr;
  tk::List* list = nullptr;
  tk::EditBox* edit = nullptr;
};

// Ctrl+Tab leaves the focus alone, while plain Tab goes from edit, the last stop, round to first.
// The text is read after both, so a tab character from either would show.
TEST_F(KeyboardTest, TabIsNeverTypedIntoAnEditBox) {
  edit->Focus();
  PressKey('7');
  PressKey(VK_TAB, {VK_CONTROL});
  EXPECT_EQ(Focused(), Of(*edit));
  PressKey(VK_TAB);
  EXPECT_EQ(Focused(), Of(*first));
  EXPECT_EQ(edit->Text(), "7");
}

TEST_F(KeyboardTest, ArrowKeysKeepTheirMeaningInsideTheControl) {
  list->Focus();
  PressKey(VK_DOWN);
  EXPECT_EQ(Focused(), Of(*list));
  EXPECT_EQ(list->Selected(), 1);
  second->Focus();
  // If arrows moved between controls as they do in a dialog, this one would take the focus off the
  // button.
  PressKey(VK_RIGHT);
  EXPECT_EQ(Focused(), Of(*second));
}

TEST_F(KeyboardTest, SpacePressesTheFocusedButtonAndEnterDoesNot) {
  struct Case {
    WORD key;
    int presses;
  };
  const Case cases[] = {{VK_SPACE, 1}, {VK_RETURN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    int presses = 0;
    second->SetOnClick([&] { ++presses; });
    second->Focus();
    PressKey(c.key);
    EXPECT_EQ(presses, c.presses);
  }
  // Enter in an edit box must not press a button elsewhere in the window, as a dialog's default
  // button would be.
  int pressesFromEdit = 0;
  first->SetOnClick([&] { ++pressesFromEdit; });
  edit->Focus();
  PressKey(VK_RETURN);
  EXPECT_EQ(pressesFromEdit, 0);
}

TEST_F(KeyboardTest, ClicksFocusEditBoxesAfterAListWasUsed) {
  Click(Of(*list));
  // The list has to be open here, or Down and Enter would not exercise choosing from the dropped
  // list.
  ASSERT_TRUE(SendMessageW(Of(*list), CB_GETDROPPEDSTATE, 0, 0));
  PressKey(VK_DOWN);
  PressKey(VK_RETURN);
  EXPECT_FALSE(SendMessageW(Of(*list), CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(list->Selected(), 1);
  Click(Of(*edit));
  EXPECT_EQ(Focused(), Of(*edit));
  Click(Of(*first));
  EXPECT_EQ(Focused(), Of(*first));
}

TEST_F(KeyboardTest, ReturningToTheWindowGivesTheFocusBackToTheLastControl) {
  // The focus starts on first, so two Tabs pass second and reach list.
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  ASSERT_EQ(Focused(), Of(*list));
  HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 500, 500, 50, 50,
                               nullptr, nullptr, nullptr, nullptr);
  SetForegroundWindow(other);
  SetActiveWindow(other);
  PumpMessages();
  // Without this check the final one would pass even if the focus had never left the list.
  ASSERT_NE(Focused(), Of(*list));
  SetForegroundWindow(Main());
  SetActiveWindow(Main());
  PumpMessages();
  EXPECT_EQ(Focused(), Of(*list));
  DestroyWindow(other);
}

}  // namespace
}  // namespace win32_test
