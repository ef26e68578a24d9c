// The three buttons along the bottom: the About box, and the addresses that
// the site and advertising buttons hand to the shell, caught by the stand-in
// browser of the wrapper script (nothing reaches the network).

#include <gtest/gtest.h>

#include "app/web_addresses.h"
#include "resources/resource_names.h"
#include "tests/e2e/oltero_app.h"

namespace e2e {
namespace {

using BottomButtons = OlteroTest;

// The text is compared with the program's own resource, so the wording can change there without
// touching this test. The owner matters because an owned box stays above its window.
TEST_F(BottomButtons, AboutShowsTheInformationBoxOwnedByTheWindow) {
  app().Click(layout::kAboutButton);
  const HWND box = app().WaitForMessageBox();
  ASSERT_NE(box, nullptr) << "no About box";
  const MessageBoxView view = ReadMessageBox(box);
  ExpectBoxShows(view, IDI_INFORMATION, L"about-box");
  EXPECT_EQ(view.caption, L"О программе");
  EXPECT_EQ(view.text, ProgramText(resource::kAboutText));
  EXPECT_EQ(GetWindow(box, GW_OWNER), app().Window());
  EXPECT_EQ(TextOf(view.okButton), L"OK");
  // Keys go to whichever window is in front, so the box is activated before Enter is sent.
  app().input().Activate(box);
  app().input().Key(VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << "Enter did not close the box";
}

// Each way starts from a freshly opened box. Typing into the number box afterwards shows that the
// main window takes input again once the box is gone.
TEST_F(BottomButtons, EveryWayOfClosingTheAboutBoxLeavesTheProgramRunning) {
  const struct {
    const char* way;
    void (*close)(const Input&, const MessageBoxView&);
  } ways[] = {
      {"Enter", [](const Input& in, const MessageBoxView&) { in.Key(VK_RETURN); }},
      {"Esc", [](const Input& in, const MessageBoxView&) { in.Key(VK_ESCAPE); }},
      {"Space", [](const Input& in, const MessageBoxView&) { in.Key(VK_SPACE); }},
      {"a click on OK", [](const Input& in, const MessageBoxView& box) { in.ClickCentre(box.okButton); }},
      {"a click on the close box",
       [](const Input& in, const MessageBoxView& box) {
         // A failed ASSERT leaves only this lambda, not the test. The box then stays open, and the
         // wait after the call ends the test.
         const auto close = CaptionPart(box.box, HTCLOSE);
         ASSERT_TRUE(close) << "the box has no close box";
         in.Click(*close);
       }},
  };
  int round = 0;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    app().Click(layout::kAboutButton);
    const HWND box = app().WaitForMessageBox();
    ASSERT_NE(box, nullptr) << "no About box";
    app().input().Activate(box);
    way.close(app().input(), ReadMessageBox(box));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << "the box is still open";
    app().Enter(layout::kNumberBox, std::to_wstring(++round));
    EXPECT_TRUE(app().process().Running());
  }
}

// Presses the button and gives the line the stand-in browser was started
// with; empty if none arrives.
std::string AddressOpenedBy(Oltero& app, Place button) {
  // Lines from earlier presses stay in the list, so a new address is recognised by the list
  // growing past this count, not by its being non-empty.
  const size_t before = BrowserLines().size();
  app.Click(button);
  std::vector<std::string> lines;
  // The assignment inside the condition keeps the very lines that ended the wait, so back() below
  // is the newly arrived one.
  if (!WaitUntil([&] { return (lines = BrowserLines()).size() > before; })) return {};
  return lines.back();
}

TEST_F(BottomButtons, TheSiteButtonOpensTheSiteAddress) {
  EXPECT_EQ(AddressOpenedBy(app(), layout::kSiteButton), kSiteAddress);
}

TEST_F(BottomButtons, TheAdvertisingButtonOpensAPageNumbered0To99) {
  const std::string head = std::string(kSiteAddress) + "adv/adv-";
  const std::string tail = ".html";
  for (int press = 1; press <= 3; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    const std::string address = AddressOpenedBy(app(), layout::kAdvertButton);
    // Strictly longer means at least one character between head and tail. It also keeps the substr
    // lengths below from wrapping around, as sizes are unsigned.
    ASSERT_GT(address.size(), head.size() + tail.size()) << testing::PrintToString(address);
    EXPECT_EQ(address.substr(0, head.size()), head);
    EXPECT_EQ(address.substr(address.size() - tail.size()), tail);
    const std::string number = address.substr(head.size(), address.size() - head.size() - tail.size());
    // Accepts one or two digits without a leading zero: "0", "7" and "42" pass, "07" and "100" do
    // not.
    EXPECT_TRUE(number.size() <= 2 && number.find_first_not_of("0123456789") == std::string::npos &&
                (number.size() == 1 || number[0] != '0'))
        << "page number " << testing::PrintToString(number);
  }
}

}  // namespace
}  // namespace e2e
