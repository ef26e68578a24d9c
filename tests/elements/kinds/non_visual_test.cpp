// The three platform element kinds of the calculator panel:
// THIChanelToIndex, THIGetData and THIDoData.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "elements/kinds/chanel_to_index.h"
#include "elements/kinds/do_data.h"
#include "elements/kinds/get_data.h"
#include "elements/runtime/data.h"
#include "elements/runtime/link.h"

namespace {

TEST(THIChanelToIndex, FiresTheLinksIndexAsAnInteger) {
  EventSwitch events;
  events.TurnOn();
  THIChanelToIndex selector;
  selector.Count = 4;
  std::vector<TData> fired;
  selector.onIndex.Join(events, [&](TData& d, std::uint16_t) { fired.push_back(d); }, 0);

  // Four buttons, each joined with its input number as the link's index.
  std::vector<Link> buttons(4);
  for (std::uint16_t k = 0; k < 4; ++k) {
    buttons[k].Join(events, selector, &THIChanelToIndex::doChannel, k);
  }
  for (int k : {2, 0, 3, 1}) buttons[static_cast<std::size_t>(k)].Fire(TData());
  ASSERT_EQ(fired.size(), 4u);
  const int expected[] = {2, 0, 3, 1};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(fired[k].kind, TData::Kind::Int);
    EXPECT_EQ(fired[k].i, expected[k]);
    EXPECT_EQ(fired[k].next, nullptr);
  }
}

TEST(THIChanelToIndex, IndexIsUnsigned16BitAndTheDatumIsNotPassedOn) {
  EventSwitch events;
  events.TurnOn();
  THIChanelToIndex selector;  // Count changes nothing
  std::vector<TData> fired;
  std::vector<TData*> records;
  selector.onIndex.Join(events, [&](TData& d, std::uint16_t) {
    fired.push_back(d);
    records.push_back(&d);
  }, 0);
  TData incoming = TData::Str("x");
  incoming.next = std::make_unique<TData>(TData::Int(5));
  selector.doChannel(incoming, 65535);
  selector.doChannel(incoming, 40000);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0].i, 65535);
  EXPECT_EQ(fired[1].i, 40000);
  EXPECT_EQ(fired[0].kind, TData::Kind::Int);
  EXPECT_NE(records[0], &incoming);
  EXPECT_EQ(ToText(incoming), "x");  // left as it was
  EXPECT_EQ(fired[0].next, nullptr);
}

TEST(THIChanelToIndex, UnlinkedDoesNothing) {
  THIChanelToIndex selector;
  TData d;
  selector.doChannel(d, 1);
  EXPECT_TRUE(d.IsNull());
}

TEST(THIGetData, EveryOutputPullsDataAtThatMoment) {
  EventSwitch events;
  events.TurnOn();
  THIGetData reader;
  reader.Count = 2;
  std::string resultBox = "101";
  int pulls = 0;
  reader.Data.Join(events, [&](TData& d, std::uint16_t) {
    ++pulls;
    d = TData::Str(resultBox);
  }, 0);
  // Two consumers' data points, on outputs 0 and 1.
  Link consumer0, consumer1, consumer7;
  consumer0.Join(events, reader, &THIGetData::Output, 0);
  consumer1.Join(events, reader, &THIGetData::Output, 1);
  consumer7.Join(events, reader, &THIGetData::Output, 7);
  EXPECT_EQ(ToText(consumer0.Pull()), "101");
  EXPECT_EQ(ToText(consumer1.Pull()), "101");
  resultBox = "-FF";
  EXPECT_EQ(ToText(consumer1.Pull()), "-FF");
  EXPECT_EQ(ToText(consumer0.Pull()), "-FF");
  EXPECT_EQ(ToText(consumer7.Pull()), "-FF");
  EXPECT_EQ(pulls, 5);
}

TEST(THIGetData, UnlinkedDataMakesTheConsumersDatumNull) {
  THIGetData reader;
  TData d = TData::Str("old");
  d.next = std::make_unique<TData>(TData::Int(1));
  reader.Output(d, 0);
  EXPECT_TRUE(d.IsNull());
  EXPECT_EQ(d.next, nullptr);
}

TEST(THIGetData, SupplierThatLeavesTheDatumNull) {
  EventSwitch events;
  events.TurnOn();
  THIGetData reader;
  reader.Data.Join(events, [](TData&, std::uint16_t) {}, 0);
  TData d = TData::Str("old");
  reader.Output(d, 1);
  EXPECT_TRUE(d.IsNull());
}

TEST(THIDoData, PushesThePulledValueInTheSameRecord) {
  EventSwitch events;
  events.TurnOn();
  THIDoData copier;  // own datum null
  EXPECT_TRUE(copier.OwnData.IsNull());
  std::string resultBox = "1A";
  copier.Data.Join(events, [&](TData& d, std::uint16_t) {
    EXPECT_TRUE(d.IsNull());
    d = TData::Str(resultBox);
  }, 0);
  TData* seen = nullptr;
  std::string seenText;
  copier.onData.Join(events, [&](TData& d, std::uint16_t) {
    seen = &d;
    seenText = ToText(d);
    EXPECT_EQ(d.next, nullptr);
  }, 0);

  // A button's click comes through a link.
  Link click;
  click.Join(events, copier, &THIDoData::doData, 0);
  TData incoming = TData::Int(3);
  incoming.next = std::make_unique<TData>(TData::Str("chained"));
  click.Fire(incoming);
  EXPECT_EQ(seen, &incoming);
  EXPECT_EQ(seenText, "1A");
  EXPECT_EQ(ToText(incoming), "1A");
  EXPECT_EQ(incoming.next, nullptr);  // the chain is gone
}

TEST(THIDoData, DataLinkedWinsOverTheOwnDatum) {
  EventSwitch events;
  events.TurnOn();
  THIDoData copier;
  copier.OwnData = TData::Str("own");
  copier.Data.Join(events, [](TData&, std::uint16_t) {}, 0);  // leaves it null
  std::vector<TData> fired;
  copier.onData.Join(events, [&](TData& d, std::uint16_t) { fired.push_back(d); }, 0);
  TData incoming = TData::Str("in");
  copier.doData(incoming, 0);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_TRUE(fired[0].IsNull());
  EXPECT_TRUE(incoming.IsNull());
}

TEST(THIDoData, OwnDatumIsCopiedWhenDataIsUnlinked) {
  EventSwitch events;
  events.TurnOn();
  THIDoData pusher;
  pusher.OwnData = TData::Int(42);
  std::vector<TData*> records;
  pusher.onData.Join(events, [&](TData& d, std::uint16_t) {
    records.push_back(&d);
    d = TData::Int(0);  // a target that changes the datum it got
  }, 0);
  TData first = TData::Str("a");
  pusher.doData(first, 0);
  TData second;
  pusher.doData(second, 0);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], &first);
  EXPECT_EQ(records[1], &second);
  EXPECT_EQ(pusher.OwnData.i, 42);  // a copy went out, the own datum stays
  EXPECT_EQ(pusher.OwnData.kind, TData::Kind::Int);
}

TEST(THIDoData, NothingToPushGivesTheNullIncomingDatum) {
  EventSwitch events;
  events.TurnOn();
  THIDoData copier;
  std::vector<TData> fired;
  TData* seen = nullptr;
  copier.onData.Join(events, [&](TData& d, std::uint16_t) {
    fired.push_back(d);
    seen = &d;
  }, 0);
  TData incoming = TData::Str("x");
  incoming.next = std::make_unique<TData>(TData::Int(1));
  copier.doData(incoming, 0);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_TRUE(fired[0].IsNull());
  EXPECT_EQ(seen, &incoming);
  EXPECT_TRUE(incoming.IsNull());
  EXPECT_EQ(incoming.next, nullptr);
}

TEST(THIDoData, UnlinkedOnDataStillResetsTheDatum) {
  THIDoData copier;
  copier.OwnData = TData::Str("own");
  TData incoming = TData::Int(5);
  copier.doData(incoming, 0);
  EXPECT_EQ(ToText(incoming), "own");
}

// The copy-to-operand chain: a ">" button's click goes to a
// THIDoData whose Data pulls the result box through THIGetData, and whose
// onData sets an operand box.
TEST(NonVisual, CopyResultIntoOperandChain) {
  EventSwitch events;
  events.TurnOn();
  std::string resultBox = "-7F", operandBox = "12";
  THIGetData reader;
  reader.Count = 2;
  reader.Data.Join(events, [&](TData& d, std::uint16_t) { d = TData::Str(resultBox); }, 0);
  THIDoData copier;
  copier.Data.Join(events, reader, &THIGetData::Output, 1);
  copier.onData.Join(events, [&](TData& d, std::uint16_t) { operandBox = ToText(d); }, 0);
  Link button;
  button.Join(events, copier, &THIDoData::doData, 0);
  button.Fire(TData());
  EXPECT_EQ(operandBox, "-7F");

  events.TurnOff();
  resultBox = "1";
  button.Fire(TData());
  EXPECT_EQ(operandBox, "-7F");
}

}  // namespace
