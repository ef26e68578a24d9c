// The base converter element, driven through real links.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "conversion/any_ten.h"
#include "elements/data.h"
#include "elements/link.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A supplier standing in for an edit box's Text or a list's String.
LinkTarget Gives(const std::string* text) {
  // The link keeps the pointer and copies the string only when it is asked, so a test can change
  // the text after joining. The string must outlive the link.
  return [text](TData& d, std::uint16_t) { d = TData::Str(*text); };
}

// Stores a copy of each datum that reaches it, in order of arrival. The target holds `this`, so
// the object must stay where it is while it is linked.
struct Fired {
  std::vector<TData> data;
  LinkTarget Target() {
    return [this](TData& d, std::uint16_t) { data.push_back(d); };
  }
};

// The two converters as the converter panel joins them.
struct ConverterPanel {
  // The links made below point at this object's own strings, elements and recorder, so a panel
  // must not be copied or moved. The switch is declared first and is therefore destroyed last,
  // after the elements joined through it.
  EventSwitch events;
  THIAnyTen first;
  THIAnyTen second;
  std::string numberText, fromText, toText;
  Fired shown;

  // The first element reads digits into an integer and fires it into the second, which writes that
  // integer in the target base. The second's Number stays unlinked, so it takes the value from the
  // datum passed on by the first.
  ConverterPanel() {
    events.TurnOn();
    first.Mode = 0;
    first.DefaultBase = 2;
    second.Mode = 1;
    second.DefaultBase = 2;
    first.Number.Join(events, Gives(&numberText), 0);
    first.Base.Join(events, Gives(&fromText), 0);
    first.onResult.Join(events, second, &THIAnyTen::doConvert, 0);
    second.Base.Join(events, Gives(&toText), 0);
    second.onResult.Join(events, shown.Target(), 0);
  }

  // Runs one conversion through both elements. The result is read straight after doConvert
  // returns, so the whole chain has to fire within that call, and exactly once.
  std::string Press(const std::string& number, const std::string& from, const std::string& to) {
    numberText = number;
    fromText = from;
    toText = to;
    shown.data.clear();
    TData click;  // the button's null datum
    first.doConvert(click, 0);
    EXPECT_EQ(shown.data.size(), 1u);
    // EXPECT_EQ does not leave the function, so this return keeps the lines below from indexing an
    // empty vector.
    if (shown.data.size() != 1) return "<none>";
    EXPECT_EQ(shown.data[0].kind, TData::Kind::Str);
    return ToText(shown.data[0]);
  }
};

TEST(THIAnyTen, CreatedZeroAndUnlinked) {
  THIAnyTen e;
  EXPECT_EQ(e.DefaultBase, 0);
  EXPECT_EQ(e.Mode, 0);
  EXPECT_FALSE(e.onResult.IsLinked());
  EXPECT_FALSE(e.Number.IsLinked());
  EXPECT_FALSE(e.Base.IsLinked());
  TData d;
  e.doConvert(d, 0);  // unlinked onResult: nothing happens
}

// Integers wrap at 32 bits between the two elements, so FFFFFFFF becomes -1 and is written as a
// sign and a magnitude in any target base. In "19" from base 2 the 1 weighs 2, then the 9 does not
// fit and counts in full: 2 + 9 = 11.
TEST(THIAnyTen, ChainedConverterTable) {
  struct Row {
    const char* number;
    std::vector<const char*> from;
    std::vector<const char*> to;
    const char* result;
  };
  const std::vector<const char*> any = {"2", "10", "16", "36"};
  const std::vector<Row> rows = {
      {"FF", {"16"}, {"2"}, "11111111"},
      {"ff", {"16"}, {"10"}, "255"},
      {"255", {"10"}, {"16"}, "FF"},
      {"ZZ", {"36"}, {"10"}, "1295"},
      {"", any, any, "0"},
      {"19", {"2"}, {"10"}, "11"},
      {"7FFFFFFF", {"16"}, {"10"}, "2147483647"},
      {"FFFFFFFF", {"16"}, {"10"}, "-1"},
      {"FFFFFFFF", {"16"}, {"2"}, "-1"},
      {"80000000", {"16"}, {"16"}, "-80000000"},
      {"80000000", {"16"}, {"10"}, "-2147483648"},
  };
  ConverterPanel panel;
  // One panel serves all rows, so a value left over from an earlier press would show up as a wrong
  // result here.
  for (const Row& row : rows) {
    for (const char* from : row.from) {
      for (const char* to : row.to) {
        SCOPED_TRACE(std::string(row.number) + " from " + from + " to " + to);
        EXPECT_EQ(panel.Press(row.number, from, to), row.result);
      }
    }
  }
}

// Mode 0 fires an integer datum, not text. The eight F digits make 2^32 - 1, which as a signed
// 32-bit value is -1.
TEST(THIAnyTen, ToNumberFiresAnInteger) {
  EventSwitch events;
  events.TurnOn();
  THIAnyTen e;
  std::string number = "FFFFFFFF", base = "16";
  e.Number.Join(events, Gives(&number), 0);
  e.Base.Join(events, Gives(&base), 0);
  Fired fired;
  e.onResult.Join(events, fired.Target(), 0);
  TData d;
  e.doConvert(d, 0);
  ASSERT_EQ(fired.data.size(), 1u);
  EXPECT_EQ(fired.data[0].kind, TData::Kind::Int);
  EXPECT_EQ(fired.data[0].i, -1);
}

// The decimal reading stops at the first character that is no digit: "12abc" gives 12, which is C
// in base 16.
TEST(THIAnyTen, ToDigitsReadsAStringDatumWhenNumberIsUnlinked) {
  EventSwitch events;
  events.TurnOn();
  THIAnyTen e;
  e.Mode = 1;
  e.DefaultBase = 16;
  Fired fired;
  e.onResult.Join(events, fired.Target(), 0);
  TData d = TData::Str("12abc");
  e.doConvert(d, 0);
  ASSERT_EQ(fired.data.size(), 1u);
  EXPECT_EQ(fired.data[0].kind, TData::Kind::Str);
  EXPECT_EQ(ToText(fired.data[0]), "C");
}

TEST(THIAnyTen, ToDigitsWithANullDatumFiresZero) {
  EventSwitch events;
  events.TurnOn();
  THIAnyTen e;
  e.Mode = 1;
  e.DefaultBase = 2;
  Fired fired;
  e.onResult.Join(events, fired.Target(), 0);
  TData d;
  e.doConvert(d, 0);
  ASSERT_EQ(fired.data.size(), 1u);
  EXPECT_EQ(ToText(fired.data[0]), "0");
}

// Base 10 must give back the ordinary decimal text. kMin is the edge case, as its magnitude
// 2147483648 does not fit in a signed 32-bit integer.
TEST(THIAnyTen, ToDigitsPassesEveryIntegerThroughItsText) {
  EventSwitch events;
  events.TurnOn();
  THIAnyTen e;
  e.Mode = 1;
  e.DefaultBase = 10;
  Fired fired;
  e.onResult.Join(events, fired.Target(), 0);
  for (std::int32_t v : {0, 1, -1, 255, 2147483647, kMin}) {
    TData d = TData::Int(v);
    e.doConvert(d, 0);
    // Guards back(), which is undefined on an empty vector.
    ASSERT_FALSE(fired.data.empty());
    EXPECT_EQ(ToText(fired.data.back()), std::to_string(v));
  }
  EXPECT_EQ(fired.data.size(), 6u);
}

// The supplier leaves its datum untouched, so the base reads as 0 and is raised to 2, making "101"
// 5. Falling back to DefaultBase 16 would give 257.
TEST(THIAnyTen, NullBaseSupplierCountsAsBase2) {
  EventSwitch events;
  events.TurnOn();
  THIAnyTen e;
  e.DefaultBase = 16;  // not used: Base is linked
  std::string number = "101";
  e.Number.Join(events, Gives(&number), 0);
  e.Base.Join(events, [](TData&, std::uint16_t) {}, 0);
  Fired fired;
  e.onResult.Join(events, fired.Target(), 0);
  TData d;
  e.doConvert(d, 0);
  ASSERT_EQ(fired.data.size(), 1u);
  EXPECT_EQ(fired.data[0].i, 5);
}

// The base is first cut to 8 bits and then clamped to 2..36. "12" tells the outcomes apart: 10 + 2
// = 12 in base 10, 36 + 2 = 38 in base 36, and 2 + 2 = 4 in base 2, where the digit 2 does not fit
// but still counts in full.
TEST(THIAnyTen, BaseUsesItsLow8Bits) {
  EventSwitch events;
  events.TurnOn();
  THIAnyTen e;
  std::string number = "12", base;
  e.Number.Join(events, Gives(&number), 0);
  e.Base.Join(events, Gives(&base), 0);
  Fired fired;
  e.onResult.Join(events, fired.Target(), 0);
  TData d;
  for (const char* b : {"266", "-1", "0", "1", "37", "256", "512"}) {
    base = b;
    e.doConvert(d, 0);
  }
  ASSERT_EQ(fired.data.size(), 7u);
  EXPECT_EQ(fired.data[0].i, 12);  // 266 arrives as 10
  EXPECT_EQ(fired.data[1].i, 38);  // -1 arrives as 255: 36
  EXPECT_EQ(fired.data[2].i, 4);   // 0: 2
  EXPECT_EQ(fired.data[3].i, 4);   // 1: 2
  EXPECT_EQ(fired.data[4].i, 38);  // 37: 36
  EXPECT_EQ(fired.data[5].i, 4);   // 256 arrives as 0: 2
  EXPECT_EQ(fired.data[6].i, 4);
}

// Of the 300 characters the first 255 count: 250 zeros and five Z, which is 36^5 - 1 = 60466175.
// Were all fifty Z read, the sum would wrap to -1.
TEST(THIAnyTen, ToNumberCutsTheTextTo255Characters) {
  EventSwitch events;
  events.TurnOn();
  THIAnyTen e;
  std::string number = std::string(250, '0') + "ZZZZZ" + std::string(45, 'Z'), base = "36";
  ASSERT_EQ(number.size(), 300u);
  e.Number.Join(events, Gives(&number), 0);
  e.Base.Join(events, Gives(&base), 0);
  Fired fired;
  e.onResult.Join(events, fired.Target(), 0);
  TData d;
  e.doConvert(d, 0);
  ASSERT_EQ(fired.data.size(), 1u);
  EXPECT_EQ(fired.data[0].i, 60466175);
}

// The value stands in the last three of 303 characters, so a cut at 255 would leave only zeros and
// give "0".
TEST(THIAnyTen, ToDigitsHasNoCut) {
  EventSwitch events;
  events.TurnOn();
  THIAnyTen e;
  e.Mode = 1;
  std::string number = std::string(300, '0') + "255", base = "16";
  e.Number.Join(events, Gives(&number), 0);
  e.Base.Join(events, Gives(&base), 0);
  Fired fired;
  e.onResult.Join(events, fired.Target(), 0);
  TData d;
  e.doConvert(d, 0);
  ASSERT_EQ(fired.data.size(), 1u);
  EXPECT_EQ(ToText(fired.data[0]), "FF");
}

TEST(THIAnyTen, AnyNonZeroModeIsToDigits) {
  EventSwitch events;
  events.TurnOn();
  THIAnyTen e;
  e.Mode = 7;
  e.DefaultBase = 16;
  Fired fired;
  e.onResult.Join(events, fired.Target(), 0);
  TData d = TData::Str("255");
  e.doConvert(d, 0);
  ASSERT_EQ(fired.data.size(), 1u);
  EXPECT_EQ(fired.data[0].kind, TData::Kind::Str);
  EXPECT_EQ(ToText(fired.data[0]), "FF");
}

// With both points unlinked, Number takes the head of the chain and Base takes what follows it.
// Reading them in the other order would swap the number and the base.
TEST(THIAnyTen, NumberIsReadBeforeBaseFromTheIncomingChain) {
  EventSwitch events;
  events.TurnOn();
  THIAnyTen e;  // both points unlinked, DefaultBase 0
  Fired fired;
  e.onResult.Join(events, fired.Target(), 0);

  TData d = TData::Str("ff");
  d.next = std::make_unique<TData>(TData::Int(16));
  e.doConvert(d, 0);  // number "ff", base 16 from the chained next
  ASSERT_EQ(fired.data.size(), 1u);
  EXPECT_EQ(fired.data[0].i, 255);
  // The conversion uses up the caller's datum, so each case below builds a new one.
  EXPECT_TRUE(d.IsNull());

  TData single = TData::Str("101");
  e.doConvert(single, 0);  // no next: the base reads as 0, i.e. 2
  ASSERT_EQ(fired.data.size(), 2u);
  EXPECT_EQ(fired.data[1].i, 5);

  // The same order holds in the other mode, here with an integer as the number and a string as the
  // base.
  e.Mode = 1;
  TData pair = TData::Int(255);
  pair.next = std::make_unique<TData>(TData::Str("16"));
  e.doConvert(pair, 0);
  ASSERT_EQ(fired.data.size(), 3u);
  EXPECT_EQ(ToText(fired.data[2]), "FF");
}

// An unlinked Base reads the chain only when DefaultBase is 0. Were the chained 2 used, "ff" would
// give 15 * 2 + 15 = 45 instead of 255.
TEST(THIAnyTen, DefaultBaseWhenBaseIsUnlinked) {
  EventSwitch events;
  events.TurnOn();
  THIAnyTen e;
  e.DefaultBase = 16;
  Fired fired;
  e.onResult.Join(events, fired.Target(), 0);
  TData d = TData::Str("ff");
  d.next = std::make_unique<TData>(TData::Int(2));  // not used: default wins
  e.doConvert(d, 0);
  ASSERT_EQ(fired.data.size(), 1u);
  EXPECT_EQ(fired.data[0].i, 255);
}

}  // namespace
