#include "tests/e2e/oltero_app.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tests/resources/resource_source.h"

namespace e2e {

namespace {

bool HasChildren(HWND window) { return FindWindowExW(window, nullptr, nullptr, nullptr) != nullptr; }

// The client area that the layout's outer size leaves inside the window's
// frame on a 96-DPI screen.
SIZE LayoutClientSize(HWND window) {
  RECT frame{};
  AdjustWindowRectExForDpi(&frame, GetWindowLongW(window, GWL_STYLE), FALSE, GetWindowLongW(window, GWL_EXSTYLE),
                           96);
  const layout::Box& outer = layout::kMainWindow.box;
  return {outer.width - (frame.right - frame.left), outer.height - (frame.bottom - frame.top)};
}

int Proportion(int value, LONG screen, LONG whole) { return MulDiv(value, screen, whole); }

// The selection of an edit box, start and end, as EM_GETSEL gives it.
struct Selection {
  DWORD start, end;
  bool operator==(const Selection&) const = default;
};
Selection SelectionOf(HWND box) {
  const auto packed = static_cast<DWORD>(SendMessageW(box, EM_GETSEL, 0, 0));
  return {LOWORD(packed), HIWORD(packed)};
}

// Passes once the box's selection is the wanted one; otherwise says which
// key did not arrive and what the box showed instead.
testing::AssertionResult SelectionBecomes(HWND box, Selection wanted, const char* key, Place place) {
  Selection seen{};
  if (WaitUntil([&] { return (seen = SelectionOf(box)) == wanted; })) return testing::AssertionSuccess();
  return testing::AssertionFailure() << key << " in the box at " << place.left << "," << place.top
                                     << ": wanted the selection " << wanted.start << ".." << wanted.end
                                     << ", saw " << seen.start << ".." << seen.end << " in the text "
                                     << testing::PrintToString(TextOf(box));
}

}  // namespace

std::wstring ProgramText(const char* name) {
  std::string bytes = TextResource(name);
  if (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
  return Decoded(bytes, 1251);
}

bool IsMainWindow(HWND window) {
  return TextOf(window) == FromUtf8(layout::kMainWindow.caption) && HasChildren(window);
}

bool IsMessageBox(HWND window) { return IsClass(window, L"#32770"); }

Oltero::Oltero(const std::wstring& arguments) : process_(TheConfig().oltero, arguments) {
  window_ = process_.WaitForWindow(IsMainWindow);
  if (!window_) throw std::runtime_error("the window \"Ольтеро\" did not appear");
  input_ = std::make_unique<Input>(window_);
  input_->Activate(window_);
}

namespace {

BOOL CALLBACK CollectVisibleChild(HWND child, LPARAM found) {
  if (IsWindowVisible(child)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
  return TRUE;
}

}  // namespace

std::vector<HWND> Oltero::Controls() const {
  std::vector<HWND> controls;
  EnumChildWindows(window_, &CollectVisibleChild, reinterpret_cast<LPARAM>(&controls));
  return controls;
}

bool Oltero::Scaled() const {
  const SIZE size = LayoutClientSize(window_);
  RECT client{};
  GetClientRect(window_, &client);
  return client.right != size.cx || client.bottom != size.cy;
}

Place Oltero::OnScreen(Place placed) const {
  const SIZE size = LayoutClientSize(window_);
  RECT client{};
  GetClientRect(window_, &client);
  return {Proportion(placed.left, client.right, size.cx), Proportion(placed.top, client.bottom, size.cy)};
}

HWND Oltero::At(Place placed) const {
  const Place place = OnScreen(placed);
  // Mapped in proportion to the whole client area, a place may come out a
  // pixel off where the window put it.
  const int slack = Scaled() ? 1 : 0;
  HWND found = nullptr;
  for (HWND control : Controls()) {
    if (GetAncestor(control, GA_PARENT) != window_) continue;
    const RECT rect = PlaceOf(control);
    if (std::abs(rect.left - place.left) <= slack && std::abs(rect.top - place.top) <= slack) {
      EXPECT_EQ(found, nullptr) << "two controls at " << placed.left << "," << placed.top;
      found = control;
    }
  }
  EXPECT_NE(found, nullptr) << "no control at " << placed.left << "," << placed.top << " (" << place.left << ","
                            << place.top << " on the screen)";
  return found;
}

void Oltero::Click(Place place) const {
  if (HWND control = At(place)) input_->ClickCentre(control);
}

void Oltero::Enter(Place place, const std::wstring& text) const {
  HWND box = At(place);
  if (!box) return;
  input_->ClickCentre(box);
  ASSERT_TRUE(WaitUntil([&] { return input_->Focus() == box; }))
      << "a click did not focus the box at " << place.left << "," << place.top;
  // Each key goes once the box shows what the one before did, and the new
  // text only once the old one is gone or wholly selected. The old text
  // goes with Backspace from its end, a key that means the same whatever
  // wine holds the modifier keys to be: as a window gains the focus, wine
  // sets the modifiers it holds to what the X server says, and on a busy
  // machine that came between Shift and Home (a "?" typed over "0" gave
  // "?0"). A text longer than a typed number may be, which would take
  // minutes to go key by key, is selected with Shift+Home instead.
  constexpr DWORD kLongestRemovedKeyByKey = 300;
  const std::wstring old = TextOf(box);
  const auto length = static_cast<DWORD>(old.size());
  input_->Key(VK_END);
  ASSERT_TRUE(SelectionBecomes(box, {length, length}, "End", place));
  if (length <= kLongestRemovedKeyByKey) {
    input_->Keys(VK_BACK, length);
    ExpectTextBecomes(box, L"", "Backspace " + std::to_string(length) + " times");
  } else {
    input_->Key(VK_HOME, {VK_SHIFT});
    ASSERT_TRUE(SelectionBecomes(box, {0, length}, "Shift+Home", place));
    input_->Key(VK_DELETE);
    ExpectTextBecomes(box, L"", "Delete over the whole text");
  }
  if (!text.empty()) input_->Type(text);
  ExpectTextBecomes(box, text, "the typed text");
}

void Oltero::Pick(Place place, int base) const {
  HWND list = At(place);
  if (!list) return;
  input_->ClickCentre(list);
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != 0; }))
      << "a click did not open the list at " << place.left << "," << place.top;
  // Each key goes once the opened list has taken the one before, so that
  // a busy machine cannot make the list see them out of step.
  const auto stepsTo = [&](int index, const char* key) {
    return WaitUntil([&] { return SendMessageW(list, CB_GETCURSEL, 0, 0) == index; })
               ? testing::AssertionSuccess()
               : testing::AssertionFailure() << key << " did not move the opened list at " << place.left << ","
                                             << place.top << " to item " << index;
  };
  input_->Key(VK_HOME);
  ASSERT_TRUE(stepsTo(0, "Home"));
  for (int i = 2; i < base; ++i) {
    input_->Key(VK_DOWN);
    ASSERT_TRUE(stepsTo(i - 1, "Down"));
  }
  input_->Key(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] {
    return SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) == 0 && Shown(place) == std::to_wstring(base);
  })) << "the list at " << place.left << "," << place.top << " shows " << testing::PrintToString(Shown(place))
      << ", not " << base;
}

std::wstring Oltero::Shown(Place place) const {
  HWND list = At(place);
  if (!list) return {};
  const LRESULT index = SendMessageW(list, CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? std::wstring() : ItemOf(list, static_cast<int>(index));
}

HWND Oltero::WaitForMessageBox() const { return process_.WaitForWindow(IsMessageBox); }

std::optional<DWORD> Oltero::Close() {
  const auto close = CaptionPart(window_, HTCLOSE);
  if (!close) return std::nullopt;
  input_->Click(*close);
  return process_.WaitForExit();
}

void OlteroTest::SetUp() { app_.emplace(); }

void OlteroTest::TearDown() {
  if (!app_ || !app_->process().Running() || app_->process().FaultBox()) return;
  // A test that failed may leave a box open; close it first.
  for (HWND box : app_->process().Windows())
    if (IsMessageBox(box)) {
      app_->input().Activate(box);
      app_->input().Key(VK_RETURN);
    }
  EXPECT_EQ(app_->Close(), std::optional<DWORD>(0)) << "closing with the close button at the end of the test";
}

namespace {

// How a failure names one of the standard icons.
std::string IconName(LPCWSTR icon) {
  const struct {
    LPCWSTR id;
    const char* name;
  } names[] = {{IDI_ERROR, "the error icon"},
               {IDI_INFORMATION, "the information icon"},
               {IDI_WARNING, "the warning icon"},
               {IDI_QUESTION, "the question icon"}};
  for (const auto& named : names)
    if (named.id == icon) return named.name;
  return "none of the standard icons";
}

}  // namespace

void ExpectBoxShows(const MessageBoxView& view, LPCWSTR icon, const wchar_t* screenshot) {
  const std::optional<Bitmap> shot = DrawnMessageBox(view);
  EXPECT_TRUE(shot) << "the box's text is not drawn";
  if (shot && screenshot) {
    EXPECT_TRUE(shot->SaveBmp(ArtifactPath(screenshot)));
  }
  if (!icon) {
    EXPECT_EQ(view.icon, nullptr) << "the box shows an icon";
  } else if (!view.icon) {
    ADD_FAILURE() << "the box shows no icon, wanted " << IconName(icon);
  } else {
    const LPCWSTR shown = IdentifyIcon(view.icon);
    EXPECT_EQ(shown, icon) << "the box shows " << IconName(shown) << ", wanted " << IconName(icon);
  }
  EXPECT_EQ(view.buttonCount, 1);
}

void ExpectTextBecomes(HWND control, const std::wstring& wanted, const std::string& what) {
  std::wstring shown;
  EXPECT_TRUE(WaitUntil([&] { return (shown = TextOf(control)) == wanted; }))
      << what << ": shows " << testing::PrintToString(shown) << ", wanted " << testing::PrintToString(wanted);
}

const CloseWay kCloseWays[4] = {
    {"click on the close button", true,
     [](Oltero& app) {
       const auto close = CaptionPart(app.Window(), HTCLOSE);
       if (close) app.input().Click(*close);
       return close.has_value();
     }},
    {"Alt+F4", false,
     [](Oltero& app) {
       app.input().Key(VK_F4, {VK_MENU});
       return true;
     }},
    {"Close on the system menu (Alt+Space, C)", false,
     [](Oltero& app) {
       app.input().Key(VK_SPACE, {VK_MENU});
       const bool opened = app.process().WaitForWindow([](HWND w) { return IsClass(w, L"#32768"); }) != nullptr;
       if (opened) app.input().Key('C');
       return opened;
     }},
    {"double-click on the system menu icon", true,
     [](Oltero& app) {
       const auto icon = CaptionPart(app.Window(), HTSYSMENU);
       if (icon) app.input().DoubleClick(*icon);
       return icon.has_value();
     }},
};

std::string Outcome(const std::optional<DWORD>& exitCode) {
  return exitCode ? "exit code " + std::to_string(*exitCode) : std::string("still running");
}

}  // namespace e2e
