/*
 * Turns layout pixels into screen pixels and back with one whole-number ratio in each direction.
 * The factories feed font units or a DPI to the constructor, which brings each ratio to a
 * positive, reduced form. The mapping methods then go through Ratio, and the way back goes through
 * Covering, which tries its results against Ratio so that both directions round alike.
 */
#include "toolkit/layout_scale.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace tk {

namespace {

// value * numerator / denominator, halves rounded up, for any sign.
int Ratio(int value, int numerator, int denominator) {
  const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
  const std::int64_t twice = 2 * product + denominator;
  const std::int64_t quotient = twice / (2 * std::int64_t{denominator});
  // Division truncates towards zero; a rounded value floors.
  return static_cast<int>(twice % (2 * std::int64_t{denominator}) < 0 ? quotient - 1 : quotient);
}

// The smallest length whose mapping is at least `pixels`.
int Covering(int pixels, int numerator, int denominator) {
  if (pixels <= 0) return 0;
  // The truncated quotient can map short of the goal, so the loop steps up from it. For 3 pixels
  // at 7/6 it starts at 18 / 7 = 2, which maps to 2, and ends at 3, which maps to 4.
  int length = static_cast<int>((static_cast<std::int64_t>(pixels) * denominator) / numerator);
  while (Ratio(length, numerator, denominator) < pixels) ++length;
  return length;
}

}  // namespace

// The sum counts 52 letters, so dividing by 26 gives twice the average, and adding 1 before
// halving rounds it: 312 gives 12, then 13 / 2 = 6.
int AverageCharWidth(int extentOfLetters) { return (extentOfLetters / 26 + 1) / 2; }

int FontCellHeight(int size, int dpi) { return Ratio(size + 6, dpi, kLayoutDpi); }

LayoutScale::LayoutScale(int xNumerator, int xDenominator, int yNumerator, int yDenominator) {
  // A ratio that cannot be used, or one given by a font with no metrics,
  // leaves that direction unscaled.
  const auto reduce = [](int& numerator, int& denominator) {
    if (numerator <= 0 || denominator <= 0) numerator = denominator = 1;
    // Equality compares the stored numbers, so equal ratios must be stored alike: 96/96 becomes
    // 1/1 and counts as the identity, and 120/96 becomes 5/4.
    const int common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
  };
  reduce(xNumerator, xDenominator);
  reduce(yNumerator, yDenominator);
  xNumerator_ = xNumerator;
  xDenominator_ = xDenominator;
  yNumerator_ = yNumerator;
  yDenominator_ = yDenominator;
}

LayoutScale LayoutScale::ForFont(FontUnits got, FontUnits layout) {
  return LayoutScale(got.averageWidth, layout.averageWidth, got.height, layout.height);
}

LayoutScale LayoutScale::ForDpi(int dpi) { return LayoutScale(dpi, kLayoutDpi, dpi, kLayoutDpi); }

bool LayoutScale::IsIdentity() const { return *this == LayoutScale(); }

int LayoutScale::X(int value) const { return Ratio(value, xNumerator_, xDenominator_); }

int LayoutScale::Y(int value) const { return Ratio(value, yNumerator_, yDenominator_); }

Rect LayoutScale::Map(const Rect& layout) const {
  const int left = X(layout.left);
  const int top = Y(layout.top);
  // The size is the distance between mapped edges, not a mapped size. At 5/4 a left of 1 and a
  // width of 1 give edges 1 and 3, so the width is 2, where X(1) is 1.
  return {left, top, X(layout.left + layout.width) - left, Y(layout.top + layout.height) - top};
}

Size LayoutScale::MapSize(Size layout) const { return {X(layout.width), Y(layout.height)}; }

int LayoutScale::LayoutWidth(int pixels) const {
  return Covering(pixels, xNumerator_, xDenominator_);
}

int LayoutScale::LayoutHeight(int pixels) const {
  return Covering(pixels, yNumerator_, yDenominator_);
}

int LayoutScale::Thickness(int layout) const {
  if (layout <= 0) return 0;
  return std::max(1, std::min(X(layout), Y(layout)));
}

}  // namespace tk
