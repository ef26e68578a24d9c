// The converter and the calculator worked as a user works them: numbers typed,
// bases picked in the lists, buttons clicked, results read from the boxes.

#include <gtest/gtest.h>

#include "base/fault_texts.h"
#include "tests/e2e/oltero_app.h"

namespace e2e {
namespace {

// Never a result of either panel: typed into the result box first, it shows
// that typing and picking compute nothing and that a press replaces it.
constexpr wchar_t kStale[] = L"?";

using Converter = OlteroTest;

TEST_F(Converter, ShowsTheTypedNumberInTheTargetBase) {
  const struct {
    std::wstring number;
    int from, to;
    const wchar_t* result;
  } cases[] = {
      {L"", 2, 2, L"0"},
      {L"FF", 16, 2, L"11111111"},
      {L"ff", 16, 10, L"255"},
      {L"255", 10, 16, L"FF"},
      {L"Zz", 36, 10, L"1295"},
      {L"00ff", 16, 16, L"FF"},
      {L"91", 2, 10, L"19"},
      {L"2147483647", 10, 16, L"7FFFFFFF"},
      // Only the first 255 characters count.
      {std::wstring(255, L'0') + L"1", 2, 2, L"0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.number.substr(0, 16)) + " from base " + std::to_string(c.from) +
                 " to base " + std::to_string(c.to));
    app().Enter(layout::kConvertedBox, kStale);
    app().Enter(layout::kNumberBox, c.number);
    app().Pick(layout::kSourceBaseList, c.from);
    app().Pick(layout::kTargetBaseList, c.to);
    EXPECT_EQ(TextOf(At(layout::kConvertedBox)), kStale) << "computed before the press";
    app().Click(layout::kResultButton);
    ExpectTextBecomes(At(layout::kConvertedBox), c.result, "the result box");
  }
}

TEST_F(Converter, SpaceOnTheFocusedResultButtonPressesIt) {
  app().Enter(layout::kNumberBox, L"101");
  app().input().Key(VK_TAB);
  ASSERT_TRUE(WaitUntil([&] { return app().input().Focus() == At(layout::kResultButton); }));
  app().input().Key(VK_SPACE);
  ExpectTextBecomes(At(layout::kConvertedBox), L"101", "the result box");
}

enum class Op { kAdd, kSubtract, kDivide, kMultiply };
// The button of each operation, in the order of Op.
constexpr Place kOperationButton[] = {layout::kAddButton, layout::kSubtractButton,
                                      layout::kDivideButton, layout::kMultiplyButton};
Place ButtonOf(Op op) { return kOperationButton[static_cast<int>(op)]; }

struct Sum {
  const wchar_t* operand1;
  int base1;
  Op operation;
  const wchar_t* operand2;
  int base2, resultBase;
};

void EnterSum(Oltero& app, const Sum& sum) {
  app.Enter(layout::kOperand1Box, sum.operand1);
  app.Pick(layout::kOperand1BaseList, sum.base1);
  app.Enter(layout::kOperand2Box, sum.operand2);
  app.Pick(layout::kOperand2BaseList, sum.base2);
  app.Pick(layout::kResultBaseList, sum.resultBase);
}

using Calculator = OlteroTest;

TEST_F(Calculator, ShowsTheResultOfEachOperationInTheResultBase) {
  const struct {
    Sum sum;
    const wchar_t* result;
  } cases[] = {
      {{L"", 2, Op::kAdd, L"", 2, 2}, L"0"},
      {{L"FF", 16, Op::kAdd, L"1", 2, 10}, L"256"},
      {{L"10", 10, Op::kSubtract, L"3", 10, 2}, L"111"},
      {{L"100", 10, Op::kDivide, L"7", 10, 10}, L"14"},
      {{L"-7", 10, Op::kDivide, L"2", 10, 10}, L"3"},
      {{L"Z", 36, Op::kMultiply, L"Z", 36, 36}, L"Y1"},
      {{L"10000", 16, Op::kMultiply, L"10000", 16, 10}, L"0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.sum.operand1)) + " and " +
                 testing::PrintToString(std::wstring(c.sum.operand2)) + " with the button at " +
                 std::to_string(ButtonOf(c.sum.operation).left));
    app().Enter(layout::kCalcResultBox, kStale);
    EnterSum(app(), c.sum);
    EXPECT_EQ(TextOf(At(layout::kCalcResultBox)), kStale) << "computed before the press";
    app().Click(ButtonOf(c.sum.operation));
    ExpectTextBecomes(At(layout::kCalcResultBox), c.result, "the result box");
  }
}

TEST_F(Calculator, TheCopyButtonsCopyTheResultBoxCharacterForCharacter) {
  const struct {
    const char* what;
    Place button, target, targetList, other;
  } copies[] = {
      {"the upper >", layout::kCopyToOperand1Button, layout::kOperand1Box,
       layout::kOperand1BaseList, layout::kOperand2Box},
      {"the lower >", layout::kCopyToOperand2Button, layout::kOperand2Box,
       layout::kOperand2BaseList, layout::kOperand1Box},
  };
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.what);
    // A computed result: FF (16) + 1 (2) = 100 in base 16.
    EnterSum(app(), {L"FF", 16, Op::kAdd, L"1", 2, 16});
    app().Click(layout::kAddButton);
    ExpectTextBecomes(At(layout::kCalcResultBox), L"100", "the result box");
    const std::wstring other = TextOf(At(copy.other));
    const std::wstring base = app().Shown(copy.targetList);
    app().Click(copy.button);
    ExpectTextBecomes(At(copy.target), L"100", "the copied result");
    EXPECT_EQ(app().Shown(copy.targetList), base) << "the operand's base list changed";
    // Text typed into the result box, copied as it stands.
    for (const wchar_t* typed : {L"zZ -9_Жж", L""}) {
      app().Enter(layout::kCalcResultBox, typed);
      app().Click(copy.button);
      ExpectTextBecomes(At(copy.target), typed, "the copied text");
    }
    EXPECT_EQ(TextOf(At(copy.other)), other) << "the other operand changed";
  }
}

TEST_F(Calculator, ADivisionFaultIsReportedInTheErrorBoxAndTheProgramGoesOn) {
  const struct {
    Sum sum;
    const char* message;
    const wchar_t* screenshot;  // null for none
  } faults[] = {
      {{L"12", 10, Op::kDivide, L"", 10, 10}, fault_text::kDivisionByZero, L"division-by-zero-box"},
      {{L"12", 10, Op::kDivide, L"0", 10, 10}, fault_text::kDivisionByZero, nullptr},
      // -2147483648 / -1, the one quotient that does not fit.
      {{L"80000000", 16, Op::kDivide, L"FFFFFFFF", 16, 10}, fault_text::kIntegerOverflow, L"integer-overflow-box"},
  };
  constexpr wchar_t kKept[] = L"kept";
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.message);
    EnterSum(app(), fault.sum);
    app().Enter(layout::kCalcResultBox, kKept);
    app().Click(layout::kDivideButton);
    // The text the box must show: "Exception Exception in module <the
    // program's full path> at <8 upper-case hex digits>.\n<message>";
    // any other error box fails the test as the program's fault box.
    const HWND box = app().WaitForErrorBox(fault.message);
    ASSERT_NE(box, nullptr) << "no error box";
    ExpectBoxShows(ReadMessageBox(box), IDI_ERROR, fault.screenshot);
    EXPECT_FALSE(IsWindowEnabled(app().Window())) << "the main window takes input while the box is up";

    app().input().Activate(box);
    app().input().Key(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << "Enter did not close the box";
    // The program goes on: it takes typing, and the result box kept its text.
    app().Enter(layout::kOperand2Box, L"5");
    EXPECT_TRUE(app().process().Running());
    EXPECT_EQ(TextOf(At(layout::kCalcResultBox)), kKept);
  }
  app().Enter(layout::kOperand1Box, L"12");
  app().Pick(layout::kOperand1BaseList, 10);
  app().Pick(layout::kOperand2BaseList, 10);
  app().Click(layout::kDivideButton);
  ExpectTextBecomes(At(layout::kCalcResultBox), L"2", "12 / 5 after the faults");
}

}  // namespace
}  // namespace e2e
