/*
 * Drives the converter half of the window: a number is typed, a source and a target base are
 * picked, and the result appears only when the button is pressed. The table pins down how odd
 * input is read, including digits too large for the base, foreign characters, overflow and
 * overlong text. Further tests check that the calculator stays untouched, that labels point at
 * their controls, and that a missing list of bases still leaves a working converter.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/app/scheme_fixture.h"

namespace {

struct ConversionCase {
  std::string number;
  int from;
  int to;
  std::string shown;
};

// In "1 0" the space is a digit 0, giving 1 x 100 + 0 x 10 + 0 = 100. FFFFFFFF wraps to -1 and is
// written "-1" in base 2, not as thirty-two ones. The literal "\xD4" "1" is split because the hex
// escape would otherwise take in the 1 as well. With 254 zeros before "111" just the first 1 lies
// within the limit of 255 characters.
const ConversionCase kConversions[] = {
    {"FF", 16, 2, "11111111"},
    {"ff", 16, 10, "255"},
    {"255", 10, 16, "FF"},
    {"ZZ", 36, 10, "1295"},
    {"Zz", 36, 10, "1295"},
    {"", 2, 2, "0"},
    {"", 36, 16, "0"},
    {"19", 2, 10, "11"},  // the 9 raises the base only after itself
    {"91", 2, 10, "19"},  // 9 x 2, then the base is 10
    {"00ff", 16, 16, "FF"},
    {"7FFFFFFF", 16, 10, "2147483647"},
    {"2147483647", 10, 16, "7FFFFFFF"},
    {"80000000", 16, 10, "-2147483648"},  // wraps past 2147483647
    {"FFFFFFFF", 16, 2, "-1"},
    {"100000000", 16, 10, "0"},
    {"1 0", 10, 10, "100"},  // a space counts as the digit 0
    {"-5", 10, 10, "5"},     // so does a sign
    {"\xD4" "1", 10, 10, "1"},  // and a Cyrillic letter
    {"35", 10, 36, "Z"},
    {std::string(255, '0') + "111", 2, 10, "0"},  // only the first 255 characters count
    {std::string(254, '0') + "111", 2, 10, "1"},
};

TEST_F(StartedScheme, ResultButtonConvertsTheNumberBetweenTheChosenBases) {
  for (const ConversionCase& c : kConversions) {
    EXPECT_EQ(Convert(c.number, c.from, c.to), c.shown)
        << "[" << c.number << "] from " << c.from << " to " << c.to;
  }
}

TEST_F(StartedScheme, ResultRightAfterStartIsZero) {
  // The number box is still empty, and empty text converts to 0.
  toolkit.Click(ResultButton());
  EXPECT_EQ(ConvertedBox().Text(), "0");
}

TEST_F(StartedScheme, NothingIsConvertedUntilTheButtonIsPressed) {
  toolkit.Type(NumberBox(), "FF");
  PickBase(SourceList(), 16);
  EXPECT_EQ(ConvertedBox().Text(), "");

  EXPECT_EQ(Convert("FF", 16, 10), "255");
  toolkit.Type(NumberBox(), "10");
  PickBase(SourceList(), 2);
  PickBase(TargetList(), 16);
  // The earlier result stays, though the number and both bases have changed since.
  EXPECT_EQ(ConvertedBox().Text(), "255");

  toolkit.Click(ResultButton());
  // "10" in base 2 is 2, which is written the same in base 16.
  EXPECT_EQ(ConvertedBox().Text(), "2");
}

TEST_F(StartedScheme, EachPressReplacesTheResultTypedTextIncluded) {
  EXPECT_EQ(Convert("255", 10, 16), "FF");
  toolkit.Click(ResultButton());
  EXPECT_EQ(ConvertedBox().Text(), "FF");

  toolkit.Type(ConvertedBox(), "typed");
  EXPECT_EQ(ConvertedBox().Text(), "typed");
  toolkit.Click(ResultButton());
  EXPECT_EQ(ConvertedBox().Text(), "FF");
}

TEST_F(StartedScheme, ConverterLeavesTheCalculatorAlone) {
  Convert("FF", 16, 2);
  EXPECT_EQ(CalcResultBox().Text(), "");
  EXPECT_EQ(Operand1Box().Text(), "");
  EXPECT_EQ(Operand2Box().Text(), "");
}

// Each of the three labels names the control it stands before, for a
// screen reader; the rule names nothing.
TEST_F(StartedScheme, TheConvertersLabelsNameTheirBoxAndLists) {
  const struct {
    const layout::Control& label;
    const layout::Control* named;
  } kNamings[] = {
      {layout::kNumberLabel, &layout::kNumberBox},
      {layout::kSourceLabel, &layout::kSourceBaseList},
      {layout::kTargetLabel, &layout::kTargetBaseList},
      {layout::kResultRule, nullptr},
  };
  for (const auto& naming : kNamings) {
    SCOPED_TRACE(naming.label.caption);
    const auto& label = dynamic_cast<const tk::MemoryLabel&>(At(naming.label));
    // The pointer is tested before At is called, since the rule has no control to look up.
    EXPECT_EQ(label.namedControl, naming.named ? &At(*naming.named) : nullptr);
  }
}

class SchemeWithoutSourceList : public SchemeFixture {
 protected:
  SchemeWithoutSourceList() {
    // Must come before the build, which fills the lists from the resources.
    toolkit.textResources.erase(resource::kSourceBases);
    BuildAndStart();
  }
};

// An empty list gives no base, which counts as base 2.
TEST_F(SchemeWithoutSourceList, SourceListIsEmptyAndReadsAsBaseTwo) {
  EXPECT_EQ(SourceList().ItemCount(), 0);
  // With no items there is nothing to select, hence -1 and not the usual 0.
  EXPECT_EQ(SourceList().Selected(), -1);
  toolkit.Type(NumberBox(), "101");
  PickBase(TargetList(), 10);
  toolkit.Click(ResultButton());
  // "101" read in base 2 is 4 + 1 = 5.
  EXPECT_EQ(ConvertedBox().Text(), "5");
}

}  // namespace
