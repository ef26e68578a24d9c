/*
 * Drives the calculator half of the window: operands are typed, bases picked and an operation
 * pressed, and the result box is read back. The tables fix the arithmetic, which is 32-bit, signed
 * and wraps on overflow, and the lenient reading of digits. The copy buttons move the result text
 * back into an operand, where it is read anew in that operand's base. Divisions without a result
 * must end in an error box and leave the boxes as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/app/scheme_fixture.h"

namespace {

// One press of an operation button: both operands with their bases, the base to write the result
// in, and the exact text expected.
struct CalculationCase {
  std::string operand1;
  int base1;
  char operation;
  std::string operand2;
  int base2;
  int resultBase;
  std::string shown;
};

// Z x Z is 35 x 35 = 1225, which is 34 x 36 + 1 and so "Y1". FFFFFFFF wraps to -1 when read, so
// its square is 1. In the last row the first operand has 256 characters; the closing 1 falls
// outside the 255 that are read, leaving 0 + 1. Negative results are written as a minus sign and
// the magnitude, in any of the bases shown here.
const CalculationCase kCalculations[] = {
    {"FF", 16, '+', "1", 2, 10, "256"},
    {"10", 10, '-', "3", 10, 2, "111"},
    {"100", 10, '/', "7", 10, 10, "14"},
    {"-7", 10, '/', "2", 10, 10, "3"},  // the sign counts as the digit 0
    {"Z", 36, '*', "Z", 36, 36, "Y1"},
    {"7FFFFFFF", 16, '+', "1", 10, 16, "-80000000"},  // wraps
    {"10000", 16, '*', "10000", 16, 10, "0"},        // 2^32 wraps to 0
    {"", 2, '+', "", 2, 2, "0"},
    {"3", 10, '-', "5", 10, 10, "-2"},
    {"-80000000", 16, '/', "2", 10, 16, "-40000000"},
    {"FFFFFFFF", 16, '*', "FFFFFFFF", 16, 10, "1"},
    {"A1", 10, '+', "11", 10, 10, "112"},  // a raised base stays within its operand: 101 + 11
    {"91", 2, '+', "1", 2, 2, "10100"},    // 19 + 1, written in base 2
    {std::string(255, '0') + "1", 2, '+', "1", 2, 10, "1"},  // 255 characters per operand
};

TEST_F(StartedScheme, OperationButtonsComputeInTheChosenBases) {
  for (const CalculationCase& c : kCalculations) {
    EXPECT_EQ(Calculate(c.operand1, c.base1, c.operation, c.operand2, c.base2, c.resultBase),
              c.shown)
        << "[" << c.operand1 << "](" << c.base1 << ") " << c.operation << " [" << c.operand2
        << "](" << c.base2 << ") in " << c.resultBase;
  }
}

TEST_F(StartedScheme, NothingIsComputedUntilAnOperationIsPressed) {
  toolkit.Type(Operand1Box(), "5");
  toolkit.Type(Operand2Box(), "3");
  PickBase(Operand1List(), 10);
  EXPECT_EQ(CalcResultBox().Text(), "");

  EXPECT_EQ(Calculate("5", 10, '+', "3", 10, 10), "8");
  toolkit.Type(Operand1Box(), "7");
  PickBase(ResultBaseList(), 2);
  // Still 5 + 3, although the operand and the result base have both changed.
  EXPECT_EQ(CalcResultBox().Text(), "8");

  toolkit.Click(OperationButton('+'));
  // The press picks up the waiting changes: 7 + 3 = 10, written in base 2.
  EXPECT_EQ(CalcResultBox().Text(), "1010");
}

TEST_F(StartedScheme, EachOperationReplacesTheResultNeverAppends) {
  EXPECT_EQ(Calculate("6", 10, '*', "7", 10, 10), "42");
  toolkit.Click(OperationButton('*'));
  EXPECT_EQ(CalcResultBox().Text(), "42");
  toolkit.Type(CalcResultBox(), "typed");
  toolkit.Click(OperationButton('-'));
  // The operands are still 6 and 7, so the typed text gives way to 6 - 7.
  EXPECT_EQ(CalcResultBox().Text(), "-1");
}

TEST_F(StartedScheme, CalculatorLeavesTheConverterAlone) {
  Calculate("6", 10, '*', "7", 10, 10);
  EXPECT_EQ(ConvertedBox().Text(), "");
  EXPECT_EQ(NumberBox().Text(), "");
}

struct CopyCase {
  bool toOperand1;
  std::string resultText;
};

// The rows cover text that is no number, a trailing space, bytes outside ASCII and empty text, so
// a copy that parsed, trimmed or skipped anything would fail.
const CopyCase kCopies[] = {
    {true, "FF"},
    {false, "FF"},
    {true, "-80000000"},
    {false, "typed by the user, with spaces "},
    {true, Utf8ToCp1251("Привет, мир")},
    {false, "\x01\x7F\xFF"},
    {true, ""},
    {false, ""},
};

// A ">" copies the result box's text character for character, computes
// nothing and touches neither the result box nor any list.
TEST_F(StartedScheme, CopyButtonsCopyTheResultTextExactly) {
  // Both bases differ from the starting "2" and from each other, so a copy that reset or mixed up
  // the lists would be noticed below.
  PickBase(Operand1List(), 10);
  PickBase(Operand2List(), 16);
  for (const CopyCase& c : kCopies) {
    // Different old texts show both that the chosen operand is overwritten and that the other one
    // is left alone.
    toolkit.Type(Operand1Box(), "old 1");
    toolkit.Type(Operand2Box(), "old 2");
    toolkit.Type(CalcResultBox(), c.resultText);
    toolkit.Click(c.toOperand1 ? CopyTo1Button() : CopyTo2Button());
    SCOPED_TRACE("[" + c.resultText + "] to operand " + (c.toOperand1 ? "1" : "2"));
    EXPECT_EQ(Operand1Box().Text(), c.toOperand1 ? c.resultText : "old 1");
    EXPECT_EQ(Operand2Box().Text(), c.toOperand1 ? "old 2" : c.resultText);
    EXPECT_EQ(CalcResultBox().Text(), c.resultText);
    EXPECT_EQ(Operand1List().Text(), "10");
    EXPECT_EQ(Operand2List().Text(), "16");
  }
}

TEST_F(StartedScheme, CopyBeforeAnyOperationClearsTheOperand) {
  toolkit.Type(Operand2Box(), "12");
  toolkit.Click(CopyTo2Button());
  EXPECT_EQ(Operand2Box().Text(), "");
}

TEST_F(StartedScheme, CopiedResultIsReadInTheOperandsOwnBase) {
  EXPECT_EQ(Calculate("F0", 16, '+', "F", 16, 16), "FF");
  toolkit.Click(CopyTo1Button());
  EXPECT_EQ(Operand1Box().Text(), "FF");
  // "FF" in base 10: 15 x 10, the base becomes 16, then 15.
  EXPECT_EQ(Calculate(Operand1Box().Text(), 10, '+', "0", 10, 10), "165");
}

struct DivisionFaultCase {
  std::string operand1;
  int base1;
  std::string operand2;
  int base2;
  std::string message;
};

// An empty operand reads as 0. In the overflow rows the dividend is -2147483648 and the divisor
// -1, since FFFFFFFF and thirty-two binary ones both wrap to -1; the quotient 2147483648 does not
// fit in 32 signed bits.
const DivisionFaultCase kDivisionFaults[] = {
    {"12", 10, "", 10, "Division by zero"},
    {"12", 10, "0", 10, "Division by zero"},
    {"5", 10, "100000000", 16, "Division by zero"},  // wraps to 0
    {"-80000000", 16, "FFFFFFFF", 16, "Integer overflow"},
    {"80000000", 16, "11111111111111111111111111111111", 2, "Integer overflow"},
};

// A division without a result is reported in the error box; the program
// goes on, and every box keeps its text.
TEST_F(StartedScheme, DivisionFaultsAreReportedAndChangeNothing) {
  for (const DivisionFaultCase& c : kDivisionFaults) {
    SCOPED_TRACE("[" + c.operand1 + "] / [" + c.operand2 + "]");
    toolkit.messageBoxes.clear();
    // Typed in before the division, so that any write to the result box, even of an empty text, is
    // seen.
    toolkit.Type(CalcResultBox(), "kept");
    toolkit.Type(Operand1Box(), c.operand1);
    PickBase(Operand1List(), c.base1);
    toolkit.Type(Operand2Box(), c.operand2);
    PickBase(Operand2List(), c.base2);

    // The fault must be caught and reported within the press and not reach the caller of Click.
    EXPECT_NO_THROW(toolkit.Click(OperationButton('/')));

    ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
    const tk::MemoryToolkit::MessageBoxCall& box = toolkit.messageBoxes[0];
    EXPECT_EQ(box.text, "Exception Exception in module C:\\oltero\\oltero.exe at 0001A2B4.\n" +
                            c.message);
    EXPECT_EQ(box.owner, nullptr);
    // No caption is passed at all, which differs from passing an empty one.
    EXPECT_FALSE(box.caption.has_value());
    EXPECT_EQ(box.style.icon, tk::MessageIcon::Error);
    EXPECT_EQ(box.style.modality, tk::Modality::Task);
    EXPECT_EQ(box.style.buttons, tk::MessageButtons::Ok);
    EXPECT_EQ(CalcResultBox().Text(), "kept");
    EXPECT_EQ(Operand1Box().Text(), c.operand1);
    EXPECT_EQ(Operand2Box().Text(), c.operand2);
  }
  // The fault was raised from the program's code, whose place the box shows.
  ASSERT_FALSE(toolkit.locatedAddresses.empty());
  EXPECT_NE(toolkit.locatedAddresses.back(), nullptr);
}

TEST_F(StartedScheme, CalculatorWorksOnAfterADivisionFault) {
  Calculate("1", 10, '/', "0", 10, 10);
  EXPECT_EQ(Calculate("1", 10, '/', "1", 10, 10), "1");
  // Only the first division reported a fault; the second one added no box.
  EXPECT_EQ(toolkit.messageBoxes.size(), 1u);
}

TEST_F(StartedScheme, NegativeResultCopiedBackOverflowsTheDivision) {
  EXPECT_EQ(Calculate("7FFFFFFF", 16, '+', "1", 16, 16), "-80000000");
  // Both operand lists still stand at base 16. The copied minus sign reads as the digit 0 and
  // 80000000 wraps, so the operand is -2147483648 again.
  toolkit.Click(CopyTo1Button());
  toolkit.Type(Operand2Box(), "FFFFFFFF");
  toolkit.Click(OperationButton('/'));
  ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
  // The leading line break ties the message to the start of its own line, after the place of the
  // fault.
  EXPECT_NE(toolkit.messageBoxes[0].text.find("\nInteger overflow"), std::string::npos);
  EXPECT_EQ(CalcResultBox().Text(), "-80000000");
}

}  // namespace
