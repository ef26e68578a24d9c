// The element datum, links, the reading rule and the event switch.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "elements/runtime/data.h"
#include "elements/runtime/link.h"
#include "tests/conversion/real_text_table.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(TData, TextForm) {
  EXPECT_EQ(ToText(TData()), "");
  EXPECT_EQ(ToText(TData::Int(0)), "0");
  EXPECT_EQ(ToText(TData::Int(-5)), "-5");
  EXPECT_EQ(ToText(TData::Int(kMin)), "-2147483648");
  EXPECT_EQ(ToText(TData::Int(kMax)), "2147483647");
  EXPECT_EQ(ToText(TData::Str("")), "");
  EXPECT_EQ(ToText(TData::Str("FF \xC0")), "FF \xC0");
}

TEST(TData, IntegerForm) {
  EXPECT_EQ(ToInt(TData()), 0);
  EXPECT_EQ(ToInt(TData::Int(-7)), -7);
  EXPECT_EQ(ToInt(TData::Int(kMin)), kMin);
  EXPECT_EQ(ToInt(TData::Str("16")), 16);
  EXPECT_EQ(ToInt(TData::Str("12abc")), 12);
  EXPECT_EQ(ToInt(TData::Str("-2147483648")), kMin);
  EXPECT_EQ(ToInt(TData::Str("")), 0);
  EXPECT_EQ(ToInt(TData::Str("x")), 0);
}

TEST(TData, RealRoundsToNearestHalvesToEven) {
  struct Row {
    double real;
    std::int32_t value;
  };
  const std::vector<Row> rows = {
      {0.0, 0},    {-0.0, 0},   {0.4, 0},     {0.5, 0},         {0.6, 1},
      {1.5, 2},    {2.5, 2},    {3.5, 4},     {-0.5, 0},        {-1.5, -2},
      {-2.5, -2},  {-2.6, -3},  {2.4999, 2},  {1e6 + 0.5, 1000000},
      {2147483647.0, kMax},    {-2147483648.0, kMin},
      {2147483648.0, kMin},    {4294967301.0, 5},  // wraps modulo 2^32
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ToInt(TData::Real(row.real)), row.value) << row.real;
  }
  EXPECT_EQ(ToInt(TData::Real(std::nan(""))), 0);
  EXPECT_EQ(ToInt(TData::Real(std::numeric_limits<double>::infinity())), 0);
}

// A real datum reads as the text of its real, over the same table.
TEST(TData, RealReadsAsTheTextOfItsReal) {
  for (const real_text_table::RealTextRow& row : real_text_table::Rows()) {
    EXPECT_EQ(ToText(TData::Real(row.value)), row.text);
  }
}

TEST(TData, MakeNullAndMoveToNext) {
  TData d = TData::Str("7");
  d.next = std::make_unique<TData>(TData::Int(16));
  d.next->next = std::make_unique<TData>(TData::Str("x"));
  TData copy = d;  // a deep copy of the chain
  d.MoveToNext();
  EXPECT_EQ(d.kind, TData::Kind::Int);
  EXPECT_EQ(d.i, 16);
  d.MoveToNext();
  EXPECT_EQ(ToText(d), "x");
  d.MoveToNext();
  EXPECT_TRUE(d.IsNull());
  EXPECT_EQ(d.next, nullptr);
  ASSERT_NE(copy.next, nullptr);
  ASSERT_NE(copy.next->next, nullptr);
  EXPECT_EQ(ToText(*copy.next->next), "x");
  copy.MakeNull();
  EXPECT_TRUE(copy.IsNull());
  EXPECT_EQ(copy.next, nullptr);
}

struct Recorder {
  std::vector<std::string> texts;
  std::vector<std::uint16_t> indices;
  void doIt(TData& d, std::uint16_t index) {
    texts.push_back(ToText(d));
    indices.push_back(index);
  }
};

TEST(Link, FiringCallsTheTargetWithTheDatumAndIndex) {
  EventSwitch events;
  events.TurnOn();
  Link link;
  EXPECT_FALSE(link.IsLinked());
  link.Fire(TData::Int(1));  // unlinked: nothing happens

  Recorder r;
  link.Join(events, r, &Recorder::doIt, 65535);
  EXPECT_TRUE(link.IsLinked());
  EXPECT_EQ(link.Index(), 65535);
  link.Fire(TData::Str("a"));
  TData d = TData::Int(-3);
  link.Fire(d);
  EXPECT_EQ(r.texts, (std::vector<std::string>{"a", "-3"}));
  EXPECT_EQ(r.indices, (std::vector<std::uint16_t>{65535, 65535}));

  // The same datum record reaches the target, which may change it.
  Link changer;
  TData* seen = nullptr;
  changer.Join(events, [&](TData& x, std::uint16_t) { seen = &x; x = TData::Int(9); }, 0);
  TData mine;
  changer.Fire(mine);
  EXPECT_EQ(seen, &mine);
  EXPECT_EQ(mine.i, 9);
}

TEST(Link, PullingHandsAFreshNullDatumToTheSupplier) {
  EventSwitch events;
  events.TurnOn();
  Link point;
  EXPECT_TRUE(point.Pull().IsNull());  // unlinked

  bool wasNull = false;
  std::uint16_t seenIndex = 0;
  point.Join(events, [&](TData& d, std::uint16_t index) {
    wasNull = d.IsNull() && !d.next;
    seenIndex = index;
    d = TData::Str("16");
  }, 3);
  TData value = point.Pull();
  EXPECT_TRUE(wasNull);
  EXPECT_EQ(seenIndex, 3);
  EXPECT_EQ(ToText(value), "16");
  EXPECT_EQ(ToInt(value), 16);

  Link lazy;
  lazy.Join(events, [](TData&, std::uint16_t) {}, 0);  // leaves it null
  EXPECT_TRUE(lazy.Pull().IsNull());
  EXPECT_EQ(ToText(lazy.Pull()), "");
  EXPECT_EQ(ToInt(lazy.Pull()), 0);
}

TEST(Link, EventSwitchOffCallsNothing) {
  EventSwitch events;  // off when made
  EXPECT_FALSE(events.IsOn());
  int calls = 0;
  Link link;
  link.Join(events, [&](TData& d, std::uint16_t) { ++calls; d = TData::Int(5); }, 0);

  link.Fire(TData::Int(1));
  TData pulled = link.Pull();
  EXPECT_TRUE(pulled.IsNull());
  EXPECT_EQ(calls, 0);

  // A linked point read while the switch is off yields the null datum: the
  // empty text or 0, and neither the default nor the incoming datum is used.
  TData incoming = TData::Str("x");
  EXPECT_EQ(ReadText(link, incoming, "dflt"), "");
  EXPECT_EQ(ReadInt(link, incoming, 7), 0);
  EXPECT_EQ(ToText(incoming), "x");
  EXPECT_EQ(calls, 0);

  events.TurnOn();
  link.Fire(TData::Int(1));
  EXPECT_EQ(ToInt(link.Pull()), 5);
  EXPECT_EQ(calls, 2);

  events.TurnOff();
  link.Fire(TData::Int(1));
  EXPECT_TRUE(link.Pull().IsNull());
  EXPECT_EQ(calls, 2);
}

// The four steps of reading a data point with a default.
TEST(ReadingRule, Step1LinkedPointIsPulled) {
  EventSwitch events;
  events.TurnOn();
  Link point;
  int pulls = 0;
  point.Join(events, [&](TData& d, std::uint16_t) { ++pulls; d = TData::Str("42"); }, 0);
  TData incoming = TData::Str("7");
  EXPECT_EQ(ReadText(point, incoming, "dflt"), "42");
  EXPECT_EQ(ReadInt(point, incoming, 3), 42);
  EXPECT_EQ(pulls, 2);
  EXPECT_EQ(ToText(incoming), "7");  // not used, not moved on

  // A supplier that leaves the datum null reads as "" or 0, not the default.
  Link lazy;
  lazy.Join(events, [](TData&, std::uint16_t) {}, 0);
  EXPECT_EQ(ReadText(lazy, incoming, "dflt"), "");
  EXPECT_EQ(ReadInt(lazy, incoming, 3), 0);
  EXPECT_EQ(ToText(incoming), "7");
}

TEST(ReadingRule, Step2NonEmptyDefault) {
  Link unlinked;
  TData incoming = TData::Str("7");
  EXPECT_EQ(ReadText(unlinked, incoming, "dflt"), "dflt");
  EXPECT_EQ(ReadInt(unlinked, incoming, 3), 3);
  EXPECT_EQ(ReadInt(unlinked, incoming, -1), -1);
  EXPECT_EQ(ToText(incoming), "7");
}

TEST(ReadingRule, Step3NullIncomingGivesTheDefault) {
  Link unlinked;
  TData incoming;
  EXPECT_EQ(ReadText(unlinked, incoming, ""), "");
  EXPECT_EQ(ReadInt(unlinked, incoming, 0), 0);
  EXPECT_TRUE(incoming.IsNull());
}

TEST(ReadingRule, Step4IncomingDatumGivesItsValueAndMovesOn) {
  Link unlinked;
  TData incoming = TData::Int(-12);
  incoming.next = std::make_unique<TData>(TData::Str("16"));
  EXPECT_EQ(ReadText(unlinked, incoming, ""), "-12");
  EXPECT_EQ(ToText(incoming), "16");  // moved on to its chained next
  EXPECT_EQ(ReadInt(unlinked, incoming, 0), 16);
  EXPECT_TRUE(incoming.IsNull());     // no next: null
  EXPECT_EQ(ReadInt(unlinked, incoming, 0), 0);
  EXPECT_EQ(ReadText(unlinked, incoming, ""), "");

  TData single = TData::Str("ab");
  EXPECT_EQ(ReadInt(unlinked, single, 0), 0);  // ParseDecimal("ab")
  EXPECT_TRUE(single.IsNull());
}

}  // namespace
