// The program's resources: the five base lists, the About text and the icon.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/web_addresses.h"
#include "base/cp1251.h"
#include "resources/resource_names.h"
#include "tests/resources/resource_source.h"

namespace {

// Compares the resource bytes with texts built here, whichever source TextResource() and
// ProgramIcon() read from. Terminated() checks and strips the closing zero, then SplitCrLf() cuts
// the rest into lines. The piece after the last break is kept even when empty, so a stray break at
// the end shows up as one line too many.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

std::size_t Count(const std::string& text, char c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// The text before the terminating zero, which must be the last byte and the
// only zero.
std::string Terminated(const std::string& bytes) {
  // A function that returns a value cannot use the ASSERT macros, hence the separate return, which
  // also keeps back() off an empty string.
  EXPECT_FALSE(bytes.empty());
  if (bytes.empty()) return {};
  EXPECT_EQ(bytes.back(), '\0');
  const std::string text = bytes.substr(0, bytes.size() - 1);
  EXPECT_EQ(text.find('\0'), std::string::npos);
  return text;
}

// The parameter is a resource name; the tests below run once for each list.
class BaseList : public testing::TestWithParam<const char*> {};

TEST_P(BaseList, HoldsTheBasesTwoToThirtySixOnePerLine) {
  std::string expected;
  for (int base = 2; base <= 36; ++base) {
    if (base > 2) expected += "\r\n";
    expected += std::to_string(base);
  }
  // Appended as a character, the zero counts in the string's length and in the comparison: 62
  // digits, 34 breaks of two bytes and this one make 131 bytes.
  expected += '\0';
  EXPECT_EQ(TextResource(GetParam()), expected);
}

TEST_P(BaseList, HasThirtyFiveItemsAndNoBreakAfterTheLast) {
  const std::string text = Terminated(TextResource(GetParam()));
  const std::vector<std::string> items = SplitCrLf(text);
  ASSERT_EQ(items.size(), 35u);
  EXPECT_EQ(items.front(), "2");
  EXPECT_EQ(items.back(), "36");
  // The 34 breaks between 35 items use up these counts, so no lone carriage return or line feed
  // can hide inside an item.
  EXPECT_EQ(Count(text, '\r'), 34u);
  EXPECT_EQ(Count(text, '\n'), 34u);
}

INSTANTIATE_TEST_SUITE_P(Resources, BaseList, testing::ValuesIn(resource::kBaseLists));

// The addresses come from the program's own constants, so changing one there means changing the
// About text too.
TEST(AboutText, HasItsElevenLinesInWindows1251) {
  const std::vector<std::string> expected = {
      Utf8ToCp1251("Программа: Ольтеро"),
      Utf8ToCp1251("Версия: 1.1"),
      "",
      Utf8ToCp1251("Полностью оформлено: 23.06.2009 г"),
      Utf8ToCp1251("Интерфейс: русский"),
      "",
      Utf8ToCp1251("Сайт разработчиков: ") + std::string(kSiteAddress),
      Utf8ToCp1251("Страница программы: ") + std::string(kProgramPage),
      Utf8ToCp1251("Электронная почта: ") + std::string(kEmail),
      std::string(92, '-'),
      Utf8ToCp1251("Уважаемые пользователи! Если вы желаете помочь разработчикам Ксантор, "
                   "то нажмите кнопку \"Посмотреть рекламу\". Спасибо!"),
  };
  const std::vector<std::string> lines = SplitCrLf(Terminated(TextResource(resource::kAboutText)));
  // Must be fatal, since the loop indexes both vectors by the same number.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST(AboutText, IsSingleByteWithTenLineBreaks) {
  // The first line byte for byte, and nothing replaced on the way.
  const std::string text = Terminated(TextResource(resource::kAboutText));
  // In the single-byte encoding the line takes 9 + 2 + 7 letters and marks plus the break, 20
  // bytes; in UTF-8 its 16 Cyrillic letters would take two bytes each.
  EXPECT_EQ(text.substr(0, 20),
            "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0: \xCE\xEB\xFC\xF2\xE5\xF0\xEE\r\n");
  EXPECT_EQ(text.find('?'), std::string::npos);
  EXPECT_EQ(Count(text, '\r'), 10u);
  EXPECT_EQ(Count(text, '\n'), 10u);
}

TEST(ProgramIcon, IsOneImageOf32By32In16Colours) {
  const IconSummary icon = ProgramIcon();
  EXPECT_EQ(icon.images, 1);
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  EXPECT_EQ(icon.colours, 16);
  // Four bits per pixel are what 16 colours need.
  EXPECT_EQ(icon.bits_per_pixel, 4);
}

}  // namespace
