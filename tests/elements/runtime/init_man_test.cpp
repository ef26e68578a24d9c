// The deferred-initialisation list.

#include <gtest/gtest.h>

#include <vector>

#include "elements/runtime/init_man.h"

namespace {

TEST(TInitMan, RunsLastAddedFirstOnceThenIsGone) {
  TInitMan man;
  EXPECT_FALSE(man.HasList());
  man.Run();  // no list: nothing
  std::vector<int> order;
  man.Add([&] { order.push_back(1); });
  EXPECT_TRUE(man.HasList());
  man.Add([&] { order.push_back(2); });
  man.Add([&] { order.push_back(3); });
  man.Run();
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
  EXPECT_FALSE(man.HasList());
  man.Run();
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

TEST(TInitMan, ARunDuringARunDoesNothing) {
  TInitMan man;
  std::vector<int> order;
  man.Add([&] { order.push_back(1); });
  man.Add([&] {
    order.push_back(2);
    man.Run();  // already under way
    order.push_back(20);
  });
  man.Add([&] { order.push_back(3); });
  man.Run();
  EXPECT_EQ(order, (std::vector<int>{3, 2, 20, 1}));
  EXPECT_FALSE(man.HasList());
}

TEST(TInitMan, ANewListAfterARun) {
  TInitMan man;
  int runs = 0;
  man.Add([&] { ++runs; });
  man.Run();
  man.Add([&] { runs += 10; });
  man.Run();
  EXPECT_EQ(runs, 11);
}

// A fault raised by an entry leaves no half-run list behind: the next Add
// starts a fresh list that runs.
TEST(TInitMan, AFaultingEntryStillDestroysTheList) {
  TInitMan man;
  man.Add([] { throw 1; });
  EXPECT_THROW(man.Run(), int);
  EXPECT_FALSE(man.HasList());
  bool ran = false;
  man.Add([&] { ran = true; });
  man.Run();
  EXPECT_TRUE(ran);
}

}  // namespace
