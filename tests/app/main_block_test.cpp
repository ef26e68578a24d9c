/*
 * Checks how the first parameter is cut out of a command line and what a whole program run does
 * with it. A table of command lines feeds FirstParameter directly, and a second table drives
 * RunProgram over an in-memory toolkit, where the parameter "/ih" leads to an info box and no
 * windows, and other lines lead to the normal window. Because RunProgram returns only after its
 * loop has ended, user actions are posted to the toolkit beforehand and run from inside the loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/main_block.h"
#include "base/cp1251.h"
#include "tests/app/scheme_fixture.h"
#include "toolkit/memory/memory_toolkit.h"

namespace {

using namespace std::string_literals;

struct ParameterCase {
  std::string commandLine;
  std::string firstParameter;
};

// Two rows embed a zero byte and need the s suffix, since a plain literal would end at the zero
// and the row would test a shorter line. In "/ih\0 more" the parameter stops at the zero, and in
// "oltero.exe\0 /ih" nothing after the name is seen. Control characters such as \x01 and \x1f
// separate words like a space, but \xA0 does not and stays in the parameter.
const ParameterCase kParameterCases[] = {
    {"oltero.exe", ""},
    {"", ""},
    {"oltero.exe   ", ""},
    {"oltero.exe /IH", "/IH"},
    {"oltero.exe second /ih", "second"},
    {"oltero.exe /ih", "/ih"},
    {"  oltero.exe /ih", "/ih"},
    {"\"C:\\Program Files\\Oltero\\oltero.exe\" /ih", "/ih"},
    {"oltero.exe \"/ih\"", "/ih"},
    {"oltero.exe /ih more", "/ih"},
    {"oltero.exe \"\" /ih", "/ih"},
    {"oltero.exe \"\"\"\" /ih", "/ih"},
    {"oltero.exe \"\"/ih", "/ih"},
    {"oltero.exe /ih\"", "/ih\""},
    {"oltero.exe /ih\" more", "/ih\" more"},
    {"oltero.exe \"/ih more", "\"/ih more"},
    {"oltero.exe \"", "\""},
    {"oltero.exe \"a \"b\" c\"", "a \"b\" c"},
    {"oltero.exe\t/ih\tmore", "/ih"},
    {"oltero.exe\x01\x1f/ih\x02more", "/ih"},
    {"oltero.exe\r\n/ih", "/ih"},
    {"oltero.exe \xCF\xF0\xE8\xE2\xE5\xF2", "\xCF\xF0\xE8\xE2\xE5\xF2"},
    {"oltero.exe \xA0/ih", "\xA0/ih"},
    {"oltero.exe /ih\xFF", "/ih\xFF"},
    {"oltero.exe /ih\0 more"s, "/ih"},
    {"oltero.exe\0 /ih"s, ""},
    // Where the rule differs from Windows' own splitting: an empty quoted
    // name is skipped as white space, so "/ih" is taken as the name.
    {"\"\" /ih", ""},
    {"\"\" oltero.exe /ih", "/ih"},
    // A name whose quote is not closed runs to the end of the line, as in
    // Windows' own splitting.
    {"\"C:\\oltero.exe /ih", ""},
};

TEST(FirstParameter, EdgeCases) {
  for (const ParameterCase& c : kParameterCases) {
    EXPECT_EQ(FirstParameter(c.commandLine), c.firstParameter)
        << "command line [" << c.commandLine << "]";
  }
}

// The windows a run made, of the kind or of the others, all gone by its end.
int WindowsMade(const tk::MemoryToolkit& toolkit, bool mainWindows) {
  int made = 0;
  for (const auto& d : toolkit.destroyed) {
    // The comparison yields 1 when the window is on the wanted side: a destroyed button adds 1 if
    // mainWindows is false and 0 if it is true. Windows still alive are not counted.
    made += (d.kind == tk::ControlKind::MainWindow) == mainWindows;
  }
  return made;
}

struct RunCase {
  std::string commandLine;
  bool infoBoxOnly;
};

// The match is exact: "/IH" and "/ih\"" start the normal program, while a quoted "/ih" counts
// because its quotes are removed first.
const RunCase kRuns[] = {
    {"oltero.exe", false},
    {"oltero.exe /IH", false},
    {"oltero.exe second /ih", false},
    {"oltero.exe /ih\"", false},
    {"oltero.exe /ih", true},
    {"oltero.exe \"/ih\"", true},
    {"oltero.exe /ih more", true},
    {"oltero.exe \"\" /ih", true},
    {"\"\" /ih", false},
    {"\"C:\\oltero.exe /ih", false},
};

TEST(RunProgram, InfoBoxOnlyForTheFirstParameterIh) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.commandLine);
    // A new toolkit for each case keeps the message boxes and destroyed windows of one run out of
    // the next.
    tk::MemoryToolkit toolkit;
    // A normal run ends when the user closes the window.
    toolkit.Post([&toolkit] { toolkit.Close(); });

    EXPECT_EQ(RunProgram(toolkit, toolkit, c.commandLine), 0);

    if (c.infoBoxOnly) {
      // ASSERT rather than EXPECT, because the next line reads element 0.
      ASSERT_EQ(toolkit.messageBoxes.size(), 1u);
      const tk::MemoryToolkit::MessageBoxCall& box = toolkit.messageBoxes[0];
      EXPECT_EQ(box.owner, nullptr);
      EXPECT_EQ(box.text, Utf8ToCp1251("Сделано в HiAsm."));
      EXPECT_EQ(box.caption, "HiAsm Info");
      EXPECT_EQ(box.style, tk::MessageBoxStyle{});
      EXPECT_EQ(WindowsMade(toolkit, true), 0);
      EXPECT_EQ(WindowsMade(toolkit, false), 0);
      EXPECT_FALSE(toolkit.applicationShown);
    } else {
      EXPECT_TRUE(toolkit.messageBoxes.empty());
      EXPECT_EQ(WindowsMade(toolkit, true), 1);
      EXPECT_TRUE(toolkit.applicationShown);
      EXPECT_TRUE(toolkit.quitPosted);
      EXPECT_TRUE(toolkit.Controls().empty()) << "the scheme is destroyed before the return";
    }
  }
}

TEST(RunProgram, TheSchemeAnswersPressesWhileTheLoopRuns) {
  tk::MemoryToolkit toolkit;
  LoadProgramTexts(toolkit);
  std::string shown;
  toolkit.Post([&] {
    toolkit.Type(*FindIn(toolkit, layout::kNumberBox), "FF");
    // The target list is left at its first item, base 2, so "FF" is shown as eight ones.
    toolkit.SelectItem(*FindIn(toolkit, layout::kSourceBaseList), 14);  // base 16
    toolkit.Click(*FindIn(toolkit, layout::kResultButton));
    // The text is copied out while the loop runs, since the boxes are destroyed before RunProgram
    // returns.
    shown = FindIn(toolkit, layout::kConvertedBox)->Text();
  });
  // Posted after the presses, so that the window is still open when they are made.
  toolkit.Post([&toolkit] { toolkit.Close(); });

  EXPECT_EQ(RunProgram(toolkit, toolkit, "oltero.exe"), 0);
  EXPECT_EQ(shown, "11111111");
}

}  // namespace
