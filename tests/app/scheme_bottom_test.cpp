/*
 * Presses the About, site and advert buttons of a started scheme and reads what the in-memory
 * toolkit recorded: message boxes in one list, opened addresses in another. The tests also check
 * which input is read when, as the About text is fixed while the scheme is built but the clock is
 * read at each advert press. The two separator panels are checked for place, size and bevel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/kinds/advert.h"
#include "tests/app/scheme_fixture.h"

namespace {

TEST_F(StartedScheme, AboutButtonShowsTheAboutTextOwnedByTheMainWindow) {
  toolkit.Click(AboutButton());
  ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
  const tk::MemoryToolkit::MessageBoxCall& box = toolkit.messageBoxes[0];
  EXPECT_EQ(box.owner, &scheme->MainForm().Control());
  EXPECT_EQ(box.caption, Utf8ToCp1251("О программе"));
  EXPECT_EQ(box.style.buttons, tk::MessageButtons::Ok);
  EXPECT_EQ(box.style.icon, tk::MessageIcon::Information);
  EXPECT_EQ(box.style.defaultButton, tk::DefaultButton::First);
  EXPECT_EQ(box.style.modality, tk::Modality::Owner);
  EXPECT_EQ(box.text, AboutText());
  EXPECT_TRUE(toolkit.shellOpens.empty());
}

class SchemeWithoutAboutText : public SchemeFixture {
 protected:
  SchemeWithoutAboutText() {
    // The base constructor has already loaded the texts, and building reads them, so the resource
    // must be removed between the two.
    toolkit.textResources.erase(resource::kAboutText);
    BuildAndStart();
  }
};

TEST_F(SchemeWithoutAboutText, AboutBoxIsEmptyButKeepsItsTitle) {
  toolkit.Click(AboutButton());
  ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
  EXPECT_EQ(toolkit.messageBoxes[0].text, "");
  EXPECT_EQ(toolkit.messageBoxes[0].caption, Utf8ToCp1251("О программе"));
}

// The About text is read while the scheme is built, not at the press.
TEST_F(StartedScheme, AboutTextIsTheOneReadAtStartUp) {
  // Changed after the scheme was built, so a text read at the press would show up as "changed".
  toolkit.textResources[resource::kAboutText] = "changed";
  toolkit.Click(AboutButton());
  ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
  EXPECT_EQ(toolkit.messageBoxes[0].text, AboutText());
}

TEST_F(StartedScheme, SiteButtonOpensTheSiteAddressAsItIs) {
  toolkit.Click(SiteButton());
  ASSERT_EQ(toolkit.shellOpens.size(), 1u);
  EXPECT_EQ(toolkit.shellOpens[0].file, std::string(kSiteAddress));
  EXPECT_EQ(toolkit.shellOpens[0].show, tk::ShowCommand::Normal);
  EXPECT_TRUE(toolkit.messageBoxes.empty());
}

// A time of day and the number of the advert page that a press at that time must open.
struct AdvertClockCase {
  tk::TimeOfDay clock;
  int page;
};

// The page depends on the milliseconds too: midnight gives page 0, one millisecond later page 3,
// and two milliseconds later page 6.
const AdvertClockCase kAdvertClock[] = {
    {{0, 0, 0, 0}, 0},    {{0, 0, 0, 1}, 3},     {{0, 0, 0, 2}, 6},
    {{0, 0, 1, 0}, 38},   {{12, 0, 0, 0}, 37},   {{23, 59, 59, 999}, 72},
};

TEST_F(StartedScheme, AdvertButtonOpensThePageOfTheTimeOfDay) {
  for (const AdvertClockCase& c : kAdvertClock) {
    // Emptied for each row, so that the size check below counts this press alone.
    toolkit.shellOpens.clear();
    // Set before the click, because the press takes the page from the clock at that moment.
    toolkit.clock = c.clock;
    toolkit.Click(AdvertButton());
    SCOPED_TRACE(std::to_string(c.clock.hour) + ":" + std::to_string(c.clock.minute) + ":" +
                 std::to_string(c.clock.second) + "." + std::to_string(c.clock.millisecond));
    ASSERT_EQ(toolkit.shellOpens.size(), 1u);
    // The address is joined without a separator of its own; the second row expects the site
    // address followed by "adv/adv-3.html".
    EXPECT_EQ(toolkit.shellOpens[0].file,
              std::string(kSiteAddress) + "adv/adv-" + std::to_string(c.page) + ".html");
    EXPECT_EQ(toolkit.shellOpens[0].show, tk::ShowCommand::Normal);
  }
}

TEST_F(StartedScheme, TwoAdvertPressesAtTheSameTimeOpenTheSamePage) {
  toolkit.clock = {9, 41, 7, 123};
  toolkit.Click(AdvertButton());
  // With the clock standing still, the second press must repeat the first page, so nothing may
  // carry over from one press to the next.
  toolkit.Click(AdvertButton());
  ASSERT_EQ(toolkit.shellOpens.size(), 2u);
  EXPECT_EQ(toolkit.shellOpens[0].file, toolkit.shellOpens[1].file);
}

TEST_F(StartedScheme, SeparatorsAreRaisedPanelsAtTheirPlaces) {
  for (const layout::Control* separator :
       {&layout::kVerticalSeparator, &layout::kHorizontalSeparator}) {
    SCOPED_TRACE(Where(*separator));
    // The cast to a reference throws if the control found there is not a panel, which fails the
    // test.
    const auto& panel = dynamic_cast<const tk::MemoryPanel&>(At(*separator));
    EXPECT_EQ(panel.bounds.width, separator->box.width);
    EXPECT_EQ(panel.bounds.height, separator->box.height);
    EXPECT_EQ(panel.parent, &Window());
    EXPECT_EQ(panel.colour, tk::Colour::Of(tk::SystemColour::ButtonFace));
    EXPECT_EQ(panel.text, "");
    EXPECT_EQ(panel.look.outer, tk::Bevel::None);
    EXPECT_EQ(panel.look.inner, tk::Bevel::Raised);
    EXPECT_EQ(panel.look.bevelWidth, 1);
    EXPECT_EQ(panel.look.borderWidth, 1);
    EXPECT_FALSE(panel.IsTabStop());
  }
}

}  // namespace
