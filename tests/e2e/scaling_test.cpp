// The window as a whole on any screen: at any resolution and with whatever
// face the system gives for "MS Sans Serif", every caption fits inside its
// control, no two controls overlap but the rule and the operand-2 row, every
// control lies inside the client area, and the separators stay raised lines
// lit from the top left. The run script makes prefixes of several such
// settings; these tests hold in each of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/oltero_app.h"
#include "tests/support/control_font.h"

namespace e2e {
namespace {

std::string Describe(HWND control) {
  const RECT r = PlaceOf(control);
  std::string text;
  for (wchar_t c : ClassOf(control) + L" \"" + TextOf(control) + L"\"") text += c < 128 ? char(c) : '?';
  return text + " at " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
         std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// The room a control leaves for one line of its text inside its frame.
SIZE Room(HWND control) {
  const RECT r = PlaceOf(control);
  SIZE room{r.right - r.left, r.bottom - r.top};
  if (IsClass(control, L"Static")) return room;  // a label has no frame
  // A push button's raised frame, an edit box's or list's sunken edge, and
  // the field's margins: two pixels on each side.
  room.cx -= 4;
  room.cy -= 4;
  // The list's drop-down button.
  if (IsClass(control, L"ComboBox")) room.cx -= GetSystemMetricsForDpi(SM_CXVSCROLL, GetDpiForWindow(control));
  return room;
}

// What a control shows as one line: its caption, each item of a list, and
// for an edit box a line of digits as long as a number of 32 binary digits
// needs to be scrolled anyway, so only its height counts.
std::vector<std::wstring> Lines(HWND control) {
  if (IsClass(control, L"ComboBox")) {
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(control, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) items.push_back(ItemOf(control, i));
    return items;
  }
  if (IsClass(control, L"Edit")) return {L"0"};
  return {TextOf(control)};
}

class Scaled : public OlteroTest {
 protected:
  // The controls of the layout, found where the window has put them.
  std::vector<HWND> Children() const {
    std::vector<HWND> children;
    for (const layout::Control* control : layout::kControls)
      if (HWND found = At(Place(*control))) children.push_back(found);
    return children;
  }
};

TEST_F(Scaled, EveryCaptionFitsInsideItsControl) {
  const test_support::ControlFont font(GetDpiForWindow(app().Window()));
  int captions = 0;
  for (HWND control : Children()) {
    SCOPED_TRACE(Describe(control));
    const SIZE room = Room(control);
    bool fits = true;
    for (const std::wstring& line : Lines(control)) {
      if (line.empty()) continue;
      ++captions;
      const SIZE extent = font.Extent(line);
      // The first line that does not fit is enough to tell.
      if (!fits) continue;
      EXPECT_LE(extent.cx, room.cx) << "the width of " << testing::PrintToString(line);
      EXPECT_LE(extent.cy, room.cy) << "the height of " << testing::PrintToString(line);
      fits = extent.cx <= room.cx && extent.cy <= room.cy;
    }
  }
  // Ten buttons, four labels, five lists of 35 items, five boxes.
  EXPECT_EQ(captions, 10 + 4 + 5 * 35 + 5);
  // And nothing more on the window than the layout holds.
  int shown = 0;
  for (HWND control : app().Controls()) shown += GetAncestor(control, GA_PARENT) == app().Window();
  EXPECT_EQ(shown, static_cast<int>(std::size(layout::kControls)));
}

// The rule, sized to its low lines, reaches down into the operand-2 box, and
// in the standard font two pixels into the operand-2 list beside it; nothing
// else overlaps.
TEST_F(Scaled, NoTwoControlsOverlapButTheRuleAndTheOperand2Row) {
  const HWND rule = At(Place(layout::kResultRule));
  const HWND operand2[] = {At(layout::kOperand2Box), At(layout::kOperand2BaseList)};
  const std::vector<HWND> controls = Children();
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const HWND a = controls[i], b = controls[j];
      const RECT ra = PlaceOf(a), rb = PlaceOf(b);
      RECT common{};
      const bool overlap = IntersectRect(&common, &ra, &rb);
      const bool allowed = (a == rule || b == rule) && std::count(std::begin(operand2), std::end(operand2),
                                                                  a == rule ? b : a) == 1;
      if (!allowed) {
        EXPECT_FALSE(overlap) << Describe(a) << " and " << Describe(b);
      }
    }
}

TEST_F(Scaled, EveryControlLiesInsideTheClientArea) {
  RECT client{};
  GetClientRect(app().Window(), &client);
  for (HWND control : Children()) {
    const RECT r = PlaceOf(control);
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
        << Describe(control) << " in a client area of " << client.right << "x" << client.bottom;
  }
}

// The colours met along a line through a separator, one letter for each run
// of equal pixels: F face, H highlight, S shadow, ? anything else.
std::string Runs(const Bitmap& shot, POINT from, POINT step, int length) {
  std::string runs;
  for (int k = 0; k < length; ++k) {
    const COLORREF c = shot.At(from.x + k * step.x, from.y + k * step.y);
    const char code = c == GetSysColor(COLOR_BTNFACE)        ? 'F'
                      : c == GetSysColor(COLOR_BTNHIGHLIGHT) ? 'H'
                      : c == GetSysColor(COLOR_BTNSHADOW)    ? 'S'
                                                             : '?';
    if (runs.empty() || runs.back() != code) runs += code;
  }
  return runs;
}

TEST_F(Scaled, TheSeparatorsAreRaisedLinesLitFromTheTopLeft) {
  const HWND window = app().Window();
  const struct {
    const char* name;
    HWND separator;
  } separators[] = {{"vertical", At(Place(layout::kVerticalSeparator))},
                    {"horizontal", At(Place(layout::kHorizontalSeparator))}};
  RECT outer{};
  GetWindowRect(window, &outer);
  // Across each separator and along it: a margin of the face colour, the
  // highlight, maybe the face between, the shadow, the margin.
  const auto lines = [&](const Bitmap& shot) {
    std::vector<std::string> seen;
    for (const auto& s : separators) {
      RECT r{};
      GetWindowRect(s.separator, &r);
      const POINT topLeft{r.left - outer.left, r.top - outer.top};
      const int w = r.right - r.left, h = r.bottom - r.top;
      seen.push_back(Runs(shot, {topLeft.x, topLeft.y + h / 2}, {1, 0}, w));
      seen.push_back(Runs(shot, {topLeft.x + w / 2, topLeft.y}, {0, 1}, h));
    }
    return seen;
  };
  const auto raised = [](const std::string& runs) { return runs == "FHFSF" || runs == "FHSF"; };
  std::optional<Bitmap> shot;
  std::vector<std::string> seen;
  WaitUntil([&] {
    shot = Bitmap::Of(window);
    seen = lines(*shot);
    return std::all_of(seen.begin(), seen.end(), raised);
  });
  EXPECT_TRUE(shot->SaveBmp(ArtifactPath(L"window")));
  for (size_t k = 0; k < seen.size(); ++k)
    EXPECT_TRUE(raised(seen[k])) << separators[k / 2].name << (k % 2 ? " along: " : " across: ") << seen[k];
}

}  // namespace
}  // namespace e2e
