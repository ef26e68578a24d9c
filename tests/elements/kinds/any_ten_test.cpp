// The base converter element, driven through real links.

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "elements/kinds/any_ten.h"
#include "elements/runtime/data.h"
#include "elements/runtime/link.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A supplier standing in for an edit box's Text or a list's String.
LinkTarget Gives(const std::string* text) {
  return [text](TData& d, std::uint16_t) { d = TData::Str(*text); };
}

struct Fired {
  std::vector<TData> data;
  LinkTarget Target() {
    return [this](TData& d, std::uint16_t) { data.push_back(d); };
  }
};

// The two converters as the converter panel joins them.
struct ConverterPanel {
  EventSwitch events;
  THIAnyTen first;
  THIAnyTen second;
  std::string numberText, fromText, toText;
  Fired shown;

  ConverterPanel() {
    events.TurnOn();
    first.Mode = THIAnyTen::ToNumber;
    first.DefaultBase = 2;
    second.Mode = THIAnyTen::ToDigits;
    second.DefaultBase = 2;
    first.Number.Join(events, Gives(&numberText), 0);
    first.Base.Join(events, Gives(&fromText), 0);
    first.onResult.Join(events, second, &THIAnyTen::doConvert, 0);
    second.Base.Join(events, Gives(&toText), 0);
    second.onResult.Join(events, shown.Target(), 0);
  }

  std::string Press(const std::string& number, const std::string& from, const std::string& to) {
    numberText = number;
    fromText = from;
    toText = to;
    shown.data.clear();
    TData click;  // the button's null datum
    first.doConvert(click, 0);
    EXPECT_EQ(shown.data.size(), 1u);
    if (shown.data.size() != 1) return "<none>";
    EXPECT_EQ(shown.data[0].kind, TData::Kind::Str);
    return ToText(shown.data[0]);
  }
};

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
  for (const Row& row : rows) {
    for (const char* from : row.from) {
      for (const char* to : row.to) {
        SCOPED_TRACE(std::string(row.number) + " from " + from + " to " + to);
        EXPECT_EQ(panel.Press(row.number, from, to), row.result);
      }
    }
  }
}

// One converter on its own, its result collected in `fired`. Number and
// Base stay unlinked unless a test joins them.
class SingleConverter : public ::testing::Test {
 protected:
  SingleConverter() {
    events.TurnOn();
    converter.onResult.Join(events, fired.Target(), 0);
  }

  // Joins Number and Base to boxes showing these texts; a test may change
  // numberText and baseText between conversions.
  void JoinBoxes(std::string number, std::string base) {
    numberText = std::move(number);
    baseText = std::move(base);
    converter.Number.Join(events, Gives(&numberText), 0);
    converter.Base.Join(events, Gives(&baseText), 0);
  }

  // Converts the incoming datum; the one datum fired for it (a null one, and
  // a failure, if it did not fire exactly once).
  TData ConvertOne(TData& incoming) {
    const std::size_t before = fired.data.size();
    converter.doConvert(incoming, 0);
    EXPECT_EQ(fired.data.size(), before + 1);
    if (fired.data.size() != before + 1) return TData();
    return fired.data.back();
  }
  TData ConvertOne(TData&& incoming = TData()) { return ConvertOne(incoming); }

  EventSwitch events;
  THIAnyTen converter;
  Fired fired;
  std::string numberText, baseText;
};

TEST_F(SingleConverter, ToNumberFiresAnInteger) {
  JoinBoxes("FFFFFFFF", "16");
  const TData result = ConvertOne();
  EXPECT_EQ(result.kind, TData::Kind::Int);
  EXPECT_EQ(result.i, -1);
}

TEST_F(SingleConverter, ToDigitsReadsAStringDatumWhenNumberIsUnlinked) {
  converter.Mode = THIAnyTen::ToDigits;
  converter.DefaultBase = 16;
  const TData result = ConvertOne(TData::Str("12abc"));
  EXPECT_EQ(result.kind, TData::Kind::Str);
  EXPECT_EQ(ToText(result), "C");
}

TEST_F(SingleConverter, ToDigitsWithANullDatumFiresZero) {
  converter.Mode = THIAnyTen::ToDigits;
  converter.DefaultBase = 2;
  EXPECT_EQ(ToText(ConvertOne()), "0");
}

TEST_F(SingleConverter, ToDigitsPassesEveryIntegerThroughItsText) {
  converter.Mode = THIAnyTen::ToDigits;
  converter.DefaultBase = 10;
  for (std::int32_t v : {0, 1, -1, 255, 2147483647, kMin}) {
    EXPECT_EQ(ToText(ConvertOne(TData::Int(v))), std::to_string(v));
  }
  EXPECT_EQ(fired.data.size(), 6u);
}

TEST_F(SingleConverter, NullBaseSupplierCountsAsBase2) {
  converter.DefaultBase = 16;  // not used: Base is linked
  numberText = "101";
  converter.Number.Join(events, Gives(&numberText), 0);
  converter.Base.Join(events, [](TData&, std::uint16_t) {}, 0);
  EXPECT_EQ(ConvertOne().i, 5);
}

TEST_F(SingleConverter, BaseUsesItsLow8Bits) {
  struct Case {
    const char* base;
    std::int32_t value;  // of "12" in the base that arrives
  };
  const Case cases[] = {
      {"266", 12},  // 266 arrives as 10
      {"-1", 38},   // -1 arrives as 255: 36
      {"0", 4},     // 0: 2
      {"1", 4},     // 1: 2
      {"37", 38},   // 37: 36
      {"256", 4},   // 256 arrives as 0: 2
      {"512", 4},
  };
  JoinBoxes("12", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("base ") + c.base);
    baseText = c.base;
    EXPECT_EQ(ConvertOne().i, c.value);
  }
  EXPECT_EQ(fired.data.size(), 7u);
}

TEST_F(SingleConverter, ToNumberCutsTheTextTo255Characters) {
  const std::string number = std::string(250, '0') + "ZZZZZ" + std::string(45, 'Z');
  ASSERT_EQ(number.size(), 300u);
  JoinBoxes(number, "36");
  EXPECT_EQ(ConvertOne().i, 60466175);
}

TEST_F(SingleConverter, ToDigitsHasNoCut) {
  converter.Mode = THIAnyTen::ToDigits;
  JoinBoxes(std::string(300, '0') + "255", "16");
  EXPECT_EQ(ToText(ConvertOne()), "FF");
}

// The text "255" in base 16: ToNumber reads it as digits, ToDigits as a
// decimal number to write in the base.
TEST_F(SingleConverter, ModeZeroIsToNumberAndAnyOtherToDigits) {
  struct Case {
    std::int32_t mode;
    TData result;
  };
  const Case cases[] = {{0, TData::Int(0x255)},
                        {1, TData::Str("FF")},
                        {7, TData::Str("FF")},
                        {-1, TData::Str("FF")}};
  converter.DefaultBase = 16;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    converter.Mode = c.mode;
    const TData result = ConvertOne(TData::Str("255"));
    EXPECT_EQ(result.kind, c.result.kind);
    EXPECT_EQ(ToText(result), ToText(c.result));
  }
}

TEST_F(SingleConverter, NumberIsReadBeforeBaseFromTheIncomingChain) {
  // The converter as created: both points unlinked, DefaultBase 0.
  TData d = TData::Str("ff");
  d.next = std::make_unique<TData>(TData::Int(16));
  EXPECT_EQ(ConvertOne(d).i, 255);  // number "ff", base 16 from the chained next
  EXPECT_TRUE(d.IsNull());

  EXPECT_EQ(ConvertOne(TData::Str("101")).i, 5);  // no next: the base reads as 0, i.e. 2

  converter.Mode = THIAnyTen::ToDigits;
  TData pair = TData::Int(255);
  pair.next = std::make_unique<TData>(TData::Str("16"));
  EXPECT_EQ(ToText(ConvertOne(pair)), "FF");
  EXPECT_EQ(fired.data.size(), 3u);
}

TEST_F(SingleConverter, DefaultBaseWhenBaseIsUnlinked) {
  converter.DefaultBase = 16;
  TData d = TData::Str("ff");
  d.next = std::make_unique<TData>(TData::Int(2));  // not used: default wins
  EXPECT_EQ(ConvertOne(d).i, 255);
}

}  // namespace
