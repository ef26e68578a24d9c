#include "conversion/real_text.h"

#include <bit>
#include <cstdint>

// The digits come from exact arithmetic on whole numbers: the value, the
// halfway points to its two neighbouring doubles and a power of ten are all
// scaled to integers, and the digits are produced one by one until the text
// so far, or the text so far with its last digit raised by one, lies strictly
// inside the interval of reals that read back as this double (its ends too,
// when the double's mantissa is even, since a tie reads as the even one).
// This is the free-format method of Steele and White as refined by Burger and
// Dybvig; it needs no tables and a few hundred bytes of code.

namespace {

// An unsigned whole number below 2^1280, least significant word first; the
// digit generation of a double never meets one above 2^1090.
class Big {
 public:
  explicit Big(std::uint64_t value) {
    words_[0] = static_cast<std::uint32_t>(value);
    words_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = words_[1] ? 2 : words_[0] ? 1 : 0;
  }

  bool IsZero() const { return size_ == 0; }

  void ShiftLeft(int bits) {
    if (size_ == 0 || bits == 0) return;
    const int wordShift = bits / 32;
    const int bitShift = bits % 32;
    words_[size_ + wordShift] = 0;
    for (int k = size_ - 1; k >= 0; --k) {
      std::uint64_t moved = static_cast<std::uint64_t>(words_[k]) << bitShift;
      words_[k + wordShift + 1] |= static_cast<std::uint32_t>(moved >> 32);
      words_[k + wordShift] = static_cast<std::uint32_t>(moved);
    }
    for (int k = 0; k < wordShift; ++k) words_[k] = 0;
    size_ += wordShift + 1;
    Trim();
  }

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int k = 0; k < size_; ++k) {
      carry += static_cast<std::uint64_t>(words_[k]) * factor;
      words_[k] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry) words_[size_++] = static_cast<std::uint32_t>(carry);
  }

  void MultiplyByPowerOfTen(int exponent) {
    for (; exponent >= 9; exponent -= 9) Multiply(1000000000u);
    std::uint32_t rest = 1;
    while (exponent-- > 0) rest *= 10;
    Multiply(rest);
  }

  void Add(const Big& other) {
    std::uint64_t carry = 0;
    const int size = size_ > other.size_ ? size_ : other.size_;
    for (int k = 0; k < size; ++k) {
      carry += static_cast<std::uint64_t>(Word(k)) + other.Word(k);
      words_[k] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    size_ = size;
    if (carry) words_[size_++] = static_cast<std::uint32_t>(carry);
  }

  // Requires *this >= other.
  void Subtract(const Big& other) {
    std::int64_t borrow = 0;
    for (int k = 0; k < size_; ++k) {
      std::int64_t difference = static_cast<std::int64_t>(words_[k]) - other.Word(k) - borrow;
      borrow = difference < 0;
      words_[k] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
  }

  // Divides in place and gives the remainder.
  std::uint32_t Divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int k = size_ - 1; k >= 0; --k) {
      std::uint64_t part = (remainder << 32) | words_[k];
      words_[k] = static_cast<std::uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
  }

  friend int Compare(const Big& a, const Big& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int k = a.size_ - 1; k >= 0; --k) {
      if (a.words_[k] != b.words_[k]) return a.words_[k] < b.words_[k] ? -1 : 1;
    }
    return 0;
  }

 private:
  std::uint32_t Word(int k) const { return k < size_ ? words_[k] : 0; }
  void Trim() {
    while (size_ > 0 && words_[size_ - 1] == 0) --size_;
  }

  std::uint32_t words_[41] = {};
  int size_ = 0;
};

// a + b compared with c.
int CompareSum(const Big& a, const Big& b, const Big& c) {
  Big sum = a;
  sum.Add(b);
  return Compare(sum, c);
}

// The value 0.d1 d2 ... dn times 10^point.
struct Digits {
  char digit[20];
  int count = 0;
  int point = 0;
};

// The value and the halfway points to its two neighbouring doubles, scaled to
// whole numbers: the value is r / s, the halfway points lie gapUp / s above
// and gapDown / s below it.
struct Interval {
  Big r;
  Big s;
  Big gapUp;
  Big gapDown;
  // The halfway points themselves read back as this double: a tie reads as
  // the double with the even mantissa.
  bool endsInside;
};

// mantissa * 2^exponent (mantissa > 0) with everything doubled, or
// quadrupled where the lower neighbour is nearer than the upper one (the
// mantissa a power of two above the smallest normal double), so that the
// halves are whole numbers.
Interval ScaledInterval(std::uint64_t mantissa, int exponent, bool nearerBelow) {
  Interval v{Big(mantissa), Big(1), Big(1), Big(1), mantissa % 2 == 0};
  const int scale = nearerBelow ? 2 : 1;
  if (exponent >= 0) {
    v.r.ShiftLeft(exponent + scale);
    v.s.ShiftLeft(scale);
    v.gapUp.ShiftLeft(exponent + scale - 1);
    v.gapDown.ShiftLeft(exponent);
  } else {
    v.r.ShiftLeft(scale);
    v.s.ShiftLeft(scale - exponent);
    v.gapUp.ShiftLeft(scale - 1);
  }
  return v;
}

// r + gapUp reaches s (or passes it, where the ends lie outside): before the
// first digit, the upper end of the interval reaches 10^point, so the point
// lies further right; after a digit, the text with that digit raised by one
// lies inside the interval.
bool UpperEndReaches(const Interval& v) { return CompareSum(v.r, v.gapUp, v.s) >= (v.endsInside ? 0 : 1); }

// r, what the digits so far leave of the value, is within gapDown: the text
// so far lies inside the interval.
bool LowerEndReaches(const Interval& v) {
  const int low = Compare(v.r, v.gapDown);
  return v.endsInside ? low <= 0 : low < 0;
}

// Scales s by 10^point, the decimal point of the first digit, and gives
// point. The first guess is ceil(h * log10 2) for the value's highest bit h
// (x * 78913 >> 18 is floor(x * log10 2) for 0 <= x <= 1650): never too
// high and at most one too low, which the loop mends (once more when the
// upper halfway point reaches a power of ten).
int PlaceDecimalPoint(Interval& v, std::uint64_t mantissa, int exponent) {
  const int highestBit = exponent + 63 - std::countl_zero(mantissa);
  int point = highestBit > 0 ? ((highestBit * 78913) >> 18) + 1 : -((-highestBit * 78913) >> 18);
  if (point >= 0) {
    v.s.MultiplyByPowerOfTen(point);
  } else {
    v.r.MultiplyByPowerOfTen(-point);
    v.gapUp.MultiplyByPowerOfTen(-point);
    v.gapDown.MultiplyByPowerOfTen(-point);
  }
  while (UpperEndReaches(v)) {
    v.s.Multiply(10);
    ++point;
  }
  return point;
}

// The next digit, r * 10 / s; r keeps the remainder, the gaps scale with it.
int NextDigit(Interval& v) {
  v.r.Multiply(10);
  v.gapUp.Multiply(10);
  v.gapDown.Multiply(10);
  int digit = 0;
  while (Compare(v.r, v.s) >= 0) {
    v.r.Subtract(v.s);
    ++digit;
  }
  return digit;
}

// The last digit, where the text so far, or the text with its last digit
// raised by one, or both read back: of both, the nearer to the value, or the
// even one at equal distance.
int LastDigit(const Interval& v, int digit, bool truncatedReadsBack, bool raisedReadsBack) {
  if (!truncatedReadsBack) return digit + 1;
  if (!raisedReadsBack) return digit;
  const int twice = CompareSum(v.r, v.r, v.s);
  return twice > 0 || (twice == 0 && digit % 2 == 1) ? digit + 1 : digit;
}

// The shortest digits of mantissa * 2^exponent (mantissa > 0): digit after
// digit until the text so far, or the text with its last digit raised,
// reads back as the double.
Digits ShortestDigits(std::uint64_t mantissa, int exponent, bool nearerBelow) {
  Interval v = ScaledInterval(mantissa, exponent, nearerBelow);
  Digits out;
  out.point = PlaceDecimalPoint(v, mantissa, exponent);
  for (;;) {
    const int digit = NextDigit(v);
    const bool truncatedReadsBack = LowerEndReaches(v);
    const bool raisedReadsBack = UpperEndReaches(v);
    if (truncatedReadsBack || raisedReadsBack) {
      const int last = LastDigit(v, digit, truncatedReadsBack, raisedReadsBack);
      out.digit[out.count++] = static_cast<char>('0' + last);
      return out;
    }
    out.digit[out.count++] = static_cast<char>('0' + digit);
  }
}

// The exact decimal digits of a whole number mantissa * 2^exponent.
std::string WholeNumberText(std::uint64_t mantissa, int exponent) {
  Big value(exponent >= 0 ? mantissa : mantissa >> -exponent);
  if (exponent > 0) value.ShiftLeft(exponent);
  char text[320];
  char* begin = text + sizeof text;
  do {
    std::uint32_t part = value.Divide(1000000000u);
    for (int k = 0; k < 9 && (part != 0 || !value.IsZero()); ++k) {
      *--begin = static_cast<char>('0' + part % 10);
      part /= 10;
    }
  } while (!value.IsZero());
  return std::string(begin, text + sizeof text);
}

}  // namespace

std::string RealText(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  std::string text = bits >> 63 ? "-" : "";
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) return text + (fraction ? "nan" : "inf");
  if (biased == 0 && fraction == 0) return text + "0";

  const std::uint64_t mantissa = biased ? fraction | std::uint64_t{1} << 52 : fraction;
  const int exponent = (biased ? biased : 1) - 1075;
  const Digits d = ShortestDigits(mantissa, exponent, fraction == 0 && biased > 1);
  const std::string digits(d.digit, static_cast<std::size_t>(d.count));

  // Plain: "0.000ddd", "dd.ddd" or "ddd000"; with an exponent: "d.ddde+XX",
  // the exponent of at least two digits.
  const int n = d.count;
  const int point = d.point;
  const int plainLength = point <= 0 ? 2 - point + n : point < n ? n + 1 : point;
  const int scientific = point - 1;
  const int magnitude = scientific < 0 ? -scientific : scientific;
  const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
  if (plainLength <= scientificLength) {
    if (point <= 0) return text + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    if (point < n) return text + digits.substr(0, point) + "." + digits.substr(point);
    // Zeros in place of the digits past the shortest ones would be another
    // number than the double's own: write its exact digits.
    return text + WholeNumberText(mantissa, exponent);
  }
  text += digits[0];
  if (n > 1) text += "." + digits.substr(1);
  text += scientific < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  std::string exponentText;
  for (int m = magnitude; m != 0 || exponentText.empty(); m /= 10) {
    exponentText.insert(exponentText.begin(), static_cast<char>('0' + m % 10));
  }
  return text + exponentText;
}
