// The window under the colour schemes that people with low vision choose:
// high contrast black on white and white on black, yellow on black, and a
// dark scheme. Every caption and every text the user types or picks stands
// out from its background, and the window takes the scheme's face colour.
// The screenshots are kept as scheme-NAME.bmp among the artifacts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/oltero_app.h"

namespace e2e {
namespace {

// A colour scheme by what its colours are for, as a theme sets them.
struct Scheme {
  const char* name;
  COLORREF window, windowText;  // boxes and lists
  COLORREF face, buttonText;    // the window, labels and buttons
  COLORREF light, shadow, darkShadow;
  COLORREF highlight, highlightText, grayText;
  COLORREF caption, captionText, inactiveCaption, inactiveCaptionText;
  COLORREF desktop;

  std::vector<std::pair<int, COLORREF>> SystemColours() const {
    return {{COLOR_WINDOW, window},
            {COLOR_WINDOWTEXT, windowText},
            {COLOR_WINDOWFRAME, windowText},
            {COLOR_BTNFACE, face},
            {COLOR_MENU, face},
            {COLOR_ACTIVEBORDER, face},
            {COLOR_INACTIVEBORDER, face},
            {COLOR_BTNTEXT, buttonText},
            {COLOR_MENUTEXT, buttonText},
            {COLOR_BTNHIGHLIGHT, light},
            {COLOR_3DLIGHT, light},
            {COLOR_BTNSHADOW, shadow},
            {COLOR_3DDKSHADOW, darkShadow},
            {COLOR_HIGHLIGHT, highlight},
            {COLOR_HIGHLIGHTTEXT, highlightText},
            {COLOR_GRAYTEXT, grayText},
            {COLOR_ACTIVECAPTION, caption},
            {COLOR_GRADIENTACTIVECAPTION, caption},
            {COLOR_CAPTIONTEXT, captionText},
            {COLOR_INACTIVECAPTION, inactiveCaption},
            {COLOR_GRADIENTINACTIVECAPTION, inactiveCaption},
            {COLOR_INACTIVECAPTIONTEXT, inactiveCaptionText},
            {COLOR_BACKGROUND, desktop}};
  }
};

void PrintTo(const Scheme& scheme, std::ostream* out) { *out << scheme.name; }

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

const Scheme kSchemes[] = {
    {"HighContrastBlack", kBlack, kWhite, kBlack, kWhite, kWhite, RGB(128, 128, 128), kWhite, RGB(26, 235, 255),
     kBlack, RGB(63, 242, 63), kBlack, kWhite, kBlack, RGB(63, 242, 63), kBlack},
    {"HighContrastWhite", kWhite, kBlack, kWhite, kBlack, kWhite, RGB(128, 128, 128), kBlack, RGB(55, 0, 110),
     kWhite, RGB(96, 0, 0), kWhite, kBlack, kWhite, RGB(96, 0, 0), kWhite},
    {"YellowOnBlack", kBlack, RGB(255, 255, 0), kBlack, RGB(255, 255, 0), kWhite, RGB(128, 128, 128), kWhite,
     RGB(0, 0, 255), kWhite, RGB(0, 255, 0), RGB(0, 0, 255), kWhite, RGB(0, 255, 255), kBlack, kBlack},
    {"Dark", RGB(32, 32, 32), kWhite, RGB(51, 51, 51), kWhite, RGB(90, 90, 90), RGB(20, 20, 20), kBlack,
     RGB(0, 120, 215), kWhite, RGB(140, 140, 140), RGB(32, 32, 32), kWhite, RGB(43, 43, 43), RGB(170, 170, 170),
     kBlack},
};

// The relative luminance of a colour, and the contrast ratio of two, from
// 1 (the same) to 21 (black and white); normal text wants at least 4.5.
double Luminance(COLORREF colour) {
  const auto linear = [](BYTE channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour)) +
         0.0722 * linear(GetBValue(colour));
}
double Contrast(COLORREF a, COLORREF b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
constexpr double kReadable = 4.5;

std::string Hex(COLORREF c) {
  char text[16];
  snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

// Where a control shows its text, in its client area: a label all of it, a
// box inside its sunken edge, a list in its field left of its button, a
// button inside its raised edge.
RECT TextArea(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  if (IsClass(control, L"ComboBox")) client.right -= GetSystemMetrics(SM_CXVSCROLL);
  const int edge = IsClass(control, L"ComboBox") || IsClass(control, L"Button") ? 3 : 0;
  InflateRect(&client, -edge, -edge);
  return client;
}

// The places of the visible controls above this one, which hide what lies
// beneath them (the operand-2 box hides the top of the rule).
std::vector<RECT> Covering(HWND control) {
  std::vector<RECT> above;
  for (HWND other = GetWindow(control, GW_HWNDPREV); other; other = GetWindow(other, GW_HWNDPREV))
    if (IsWindowVisible(other)) above.push_back(PlaceOf(other));
  return above;
}

// A control's text and its background as the screenshot shows them: the
// colour of most of what shows of its text area, and the commonest colour
// after it.
struct Legibility {
  COLORREF background = 0;
  COLORREF text = 0;
  int textPixels = 0;
};
Legibility ReadText(const Shot& shot, HWND main, HWND control) {
  const RECT area = TextArea(control);
  POINT origin{0, 0};
  MapWindowPoints(control, main, &origin, 1);
  const std::vector<RECT> covering = Covering(control);
  const auto hidden = [&](POINT at) {
    return std::any_of(covering.begin(), covering.end(), [&](const RECT& r) { return PtInRect(&r, at); });
  };
  std::map<COLORREF, int> seen;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      const POINT at{origin.x + x, origin.y + y};
      if (!hidden(at)) ++seen[shot.At(at.x, at.y)];
    }
  std::vector<std::pair<int, COLORREF>> byCount;
  for (const auto& [colour, count] : seen) byCount.push_back({count, colour});
  std::sort(byCount.rbegin(), byCount.rend());
  Legibility read;
  if (!byCount.empty()) read.background = byCount[0].second;
  if (byCount.size() > 1) read.text = byCount[1].second, read.textPixels = byCount[1].first;
  return read;
}

// The program started under a scheme, which goes again after it ends.
class Schemes : public OlteroTest, public testing::WithParamInterface<Scheme> {
 protected:
  void SetUp() override {
    colours_.emplace(GetParam().SystemColours());
    OlteroTest::SetUp();
  }
  void TearDown() override {
    OlteroTest::TearDown();
    colours_.reset();
  }

 private:
  std::optional<SystemColours> colours_;
};

TEST_P(Schemes, EveryTextStandsOutFromItsBackgroundAndTheWindowTakesTheFaceColour) {
  const Scheme& scheme = GetParam();
  const struct {
    Place box;
    const wchar_t* text;
  } typed[] = {{layout::kNumberBox, L"7FFFFFFF"},
               {layout::kConvertedBox, L"11111111"},
               {layout::kOperand1Box, L"FF"},
               {layout::kOperand2Box, L"-255"},
               {layout::kCalcResultBox, L"Zz 36"}};
  for (const auto& t : typed) app().Enter(t.box, t.text);
  // No control has the focus, so none shows a caret, a selection or a
  // focus rectangle over its text.
  SetFocus(nullptr);
  ASSERT_TRUE(WaitUntil([&] { return app().input().Focus() == nullptr; }));

  const Shot shot = TakeShot(app().Window());
  const std::string name = scheme.name;
  EXPECT_TRUE(shot.bitmap.SaveBmp(ArtifactPath(L"scheme-" + std::wstring(name.begin(), name.end()))));

  EXPECT_EQ(Hex(shot.At(0, 0)), Hex(scheme.face)) << "the window's background";
  int texts = 0;
  for (HWND control : app().Controls()) {
    if (IsClass(control, L"Oltero.Panel")) continue;
    ++texts;
    const std::wstring wide = IsClass(control, L"ComboBox") ? ItemOf(control, 0) : TextOf(control);
    SCOPED_TRACE(ClassOf(control) + L" \"" + wide + L"\"");
    const Legibility read = ReadText(shot, app().Window(), control);
    EXPECT_GT(read.textPixels, 0) << "no text on " << Hex(read.background);
    EXPECT_GE(Contrast(read.text, read.background), kReadable)
        << Hex(read.text) << " on " << Hex(read.background);
    const bool onWindowColour = IsClass(control, L"Edit") || IsClass(control, L"ComboBox");
    EXPECT_EQ(Hex(read.background), Hex(onWindowColour ? scheme.window : scheme.face));
  }
  EXPECT_EQ(texts, 24) << "the window's captions and texts";
}

INSTANTIATE_TEST_SUITE_P(FourSchemes, Schemes, testing::ValuesIn(kSchemes),
                         [](const testing::TestParamInfo<Scheme>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
