// The calculator element, driven through real links.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/exception.h"
#include "elements/kinds/calculator.h"
#include "elements/runtime/data.h"
#include "elements/runtime/link.h"

namespace {

// The calculator with its five points joined to stand-ins for the three edit
// boxes and the three base lists; a list "with no selected item" (nullopt)
// leaves the datum null.
struct CalculatorPanel {
  EventSwitch events;
  THIInlineCode_D99804 calc;
  std::string operand1, operand2;
  std::optional<std::string> base1, base2, resultBase;
  std::vector<std::string> pulls;  // which points were pulled, in order
  std::vector<TData> fired;

  static LinkTarget Box(CalculatorPanel* p, const char* name, const std::string* text) {
    return [p, name, text](TData& d, std::uint16_t) {
      p->pulls.push_back(name);
      d = TData::Str(*text);
    };
  }
  static LinkTarget List(CalculatorPanel* p, const char* name,
                         const std::optional<std::string>* item) {
    return [p, name, item](TData& d, std::uint16_t) {
      p->pulls.push_back(name);
      if (*item) d = TData::Str(**item);
    };
  }

  CalculatorPanel() {
    events.TurnOn();
    calc.Number1.Join(events, Box(this, "Number1", &operand1), 0);
    calc.Number2.Join(events, Box(this, "Number2", &operand2), 0);
    calc.Base1.Join(events, List(this, "Base1", &base1), 0);
    calc.Base2.Join(events, List(this, "Base2", &base2), 0);
    calc.ResultBase.Join(events, List(this, "ResultBase", &resultBase), 0);
    calc.onResult.Join(events, [this](TData& d, std::uint16_t) { fired.push_back(d); }, 0);
  }

  void Set(const std::string& a, std::optional<std::string> ba, const std::string& b,
           std::optional<std::string> bb, std::optional<std::string> br) {
    operand1 = a;
    operand2 = b;
    base1 = std::move(ba);
    base2 = std::move(bb);
    resultBase = std::move(br);
    pulls.clear();
    fired.clear();
  }

  // Runs doCalc with the operation datum; the fired text, or nullopt if
  // nothing was fired.
  std::optional<std::string> Calc(TData op) {
    calc.doCalc(op, 0);
    EXPECT_LE(fired.size(), 1u);
    if (fired.empty()) return std::nullopt;
    EXPECT_EQ(fired[0].kind, TData::Kind::Str);
    return ToText(fired[0]);
  }
};

const std::vector<std::string> kAllPulls = {"Number1", "Number2", "Base1", "Base2",
                                            "ResultBase"};

TEST(THIInlineCode_D99804, OperationTable) {
  using Opt = std::optional<std::string>;
  struct Row {
    const char* a;
    Opt baseA;
    int op;
    const char* b;
    Opt baseB;
    Opt baseR;
    const char* result;
  };
  const std::vector<Row> rows = {
      {"FF", "16", 0, "1", "2", "10", "256"},
      {"10", "10", 1, "3", "10", "2", "111"},
      {"100", "10", 2, "7", "10", "10", "14"},
      {"-7", "10", 2, "2", "10", "10", "3"},
      {"Z", "36", 3, "Z", "36", "36", "Y1"},
      {"7FFFFFFF", "16", 0, "1", "10", "16", "-80000000"},
      {"10000", "16", 3, "10000", "16", "10", "0"},
      {"12", std::nullopt, 0, "1", std::nullopt, std::nullopt, "101"},
      // More: wrapping, negative results and operands in their own bases.
      {"80000000", "16", 1, "1", "10", "10", "2147483647"},
      {"3", "10", 1, "10", "10", "10", "-7"},
      {"3", "10", 1, "10", "10", "2", "-111"},
      {"7FFFFFFF", "16", 3, "2", "10", "10", "-2"},
      {"80000000", "16", 2, "1", "10", "16", "-80000000"},
      {"80000000", "16", 2, "2", "10", "10", "-1073741824"},
      {"FFFFFFF9", "16", 2, "2", "10", "10", "-3"},  // -7 / 2 truncates to -3
      {"7", "10", 2, "FFFFFFFE", "16", "10", "-3"},
      {"1", "10", 2, "2", "10", "10", "0"},
      {"91", "2", 0, "91", "10", "10", "110"},  // 19 + 91: the raise stays in operand 1
      {"266", "266", 0, "0", "-1", "10", "266"},  // low 8 bits: 266 -> 10, -1 -> 36
  };
  CalculatorPanel panel;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.a) + " op " + std::to_string(row.op) + " " + row.b);
    panel.Set(row.a, row.baseA, row.b, row.baseB, row.baseR);
    EXPECT_EQ(panel.Calc(TData::Int(row.op)), std::optional<std::string>(row.result));
    EXPECT_EQ(panel.pulls, kAllPulls);
  }
}

TEST(THIInlineCode_D99804, OperationFromTheDatum) {
  // The datum read as an integer: null is 0, a text is parsed, a real is
  // rounded. An index outside 0 to 3 fires the empty text, after pulling all
  // five points as ever, even where "/" would fault on these operands.
  struct Row {
    const char* name;
    TData op;
    std::string operand2;
    std::string result;
  };
  const std::vector<Row> rows = {
      {"null", TData(), "3", "9"},
      {"text 3", TData::Str("3"), "3", "18"},
      {"text 1x", TData::Str("1x"), "3", "3"},
      {"real 2.4", TData::Real(2.4), "3", "2"},
      {"4", TData::Int(4), "", ""},
      {"-1", TData::Int(-1), "", ""},
      {"65536", TData::Int(65536), "", ""},
      {"text 9", TData::Str("9"), "", ""},
  };
  CalculatorPanel panel;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    panel.Set("6", "10", row.operand2, "10", "10");
    EXPECT_EQ(panel.Calc(row.op), std::optional<std::string>(row.result));
    EXPECT_EQ(panel.pulls, kAllPulls);
  }
}

TEST(THIInlineCode_D99804, PointsHaveNoDefaultsAndIgnoreTheIncomingDatum) {
  EventSwitch events;
  events.TurnOn();
  THIInlineCode_D99804 calc;  // all five points unlinked
  std::vector<TData> fired;
  calc.onResult.Join(events, [&](TData& d, std::uint16_t) { fired.push_back(d); }, 0);
  TData op = TData::Int(0);
  op.next = std::make_unique<TData>(TData::Str("FF"));
  calc.doCalc(op, 0);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(ToText(fired[0]), "0");
  ASSERT_NE(op.next, nullptr);  // the datum is not moved on
  EXPECT_EQ(ToText(*op.next), "FF");
}

TEST(THIInlineCode_D99804, DivisionFaults) {
  // Each fault is thrown as a recoverable Exception, after all five pulls,
  // and nothing is fired.
  struct Row {
    const char* a;
    const char* baseA;
    const char* b;
    const char* baseB;
    std::string message;
  };
  const std::vector<Row> rows = {
      {"12", "10", "", "10", "Division by zero"},  // an empty operand 2 is a zero divisor
      {"12", "10", "0", "10", "Division by zero"},
      {"0", "10", "000", "16", "Division by zero"},
      {"1", "10", "100000000", "16", "Division by zero"},  // wraps to 0
      {"5", "10", "-", "10", "Division by zero"},          // the sign alone counts 0
      {"80000000", "16", "FFFFFFFF", "16", "Integer overflow"},  // -2147483648 / -1
      {"2147483648", "10", "4294967295", "10", "Integer overflow"},
  };
  CalculatorPanel panel;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.a) + " / " + row.b);
    panel.Set(row.a, row.baseA, row.b, row.baseB, "10");
    try {
      TData op = TData::Int(2);
      panel.calc.doCalc(op, 0);
      ADD_FAILURE() << "no fault";
    } catch (const Exception& fault) {
      EXPECT_EQ(fault.Message(), row.message);
      EXPECT_STREQ(fault.what(), row.message.c_str());
      EXPECT_TRUE(fault.Recoverable());
      EXPECT_NE(fault.Address(), nullptr);
    }
    EXPECT_TRUE(panel.fired.empty());
    EXPECT_EQ(panel.pulls, kAllPulls);
  }
}

// Runs "/" on the operands set; where its fault was thrown from, or null if
// there was none.
const void* DivisionFaultAddress(CalculatorPanel& panel) {
  try {
    TData op = TData::Int(2);
    panel.calc.doCalc(op, 0);
  } catch (const Exception& fault) {
    return fault.Address();
  }
  return nullptr;
}

TEST(THIInlineCode_D99804, FaultsComeFromOneThrowSiteEach) {
  CalculatorPanel panel;
  panel.Set("1", "10", "0", "10", "10");
  const void* zero = DivisionFaultAddress(panel);
  panel.Set("80000000", "16", "FFFFFFFF", "16", "10");
  const void* overflow = DivisionFaultAddress(panel);
  ASSERT_NE(zero, nullptr);
  ASSERT_NE(overflow, nullptr);
  EXPECT_NE(zero, overflow);
}

TEST(THIInlineCode_D99804, OperandsAreCutTo255Characters) {
  CalculatorPanel panel;
  const std::string operand = std::string(250, '0') + "ZZZZZ";  // 36^5 - 1
  panel.Set(operand + std::string(50, '7'), "36", operand + "Z", "36", "10");
  EXPECT_EQ(panel.Calc(TData::Int(1)), "0");
  panel.Set(operand + std::string(100000, '1'), "36", "1", "36", "10");
  EXPECT_EQ(panel.Calc(TData::Int(0)), "60466176");
}

TEST(THIInlineCode_D99804, SwitchOffPullsNothingAndFiresNothing) {
  CalculatorPanel panel;
  panel.Set("1", "10", "1", "10", "10");
  panel.events.TurnOff();
  // Every point yields null: operands 0, bases 2; 0 + 0 is "0", not fired.
  EXPECT_EQ(panel.Calc(TData::Int(0)), std::nullopt);
  EXPECT_TRUE(panel.pulls.empty());
  // Under "/" the null operands make a zero divisor all the same.
  EXPECT_THROW(panel.calc.doCalc(*std::make_unique<TData>(TData::Int(2)), 0), Exception);
}

}  // namespace
