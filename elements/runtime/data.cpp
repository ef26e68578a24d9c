#include "elements/runtime/data.h"

#include <cmath>

#include "conversion/radix.h"
#include "conversion/real_text.h"

TData::TData(const TData& other)
    : kind(other.kind),
      i(other.i),
      s(other.s),
      r(other.r),
      next(other.next ? std::make_unique<TData>(*other.next) : nullptr) {}

TData& TData::operator=(const TData& other) {
  if (this != &other) {
    TData copy(other);
    *this = std::move(copy);
  }
  return *this;
}

TData TData::Int(std::int32_t value) {
  TData d;
  d.kind = Kind::Int;
  d.i = value;
  return d;
}

TData TData::Str(std::string value) {
  TData d;
  d.kind = Kind::Str;
  d.s = std::move(value);
  return d;
}

TData TData::Real(double value) {
  TData d;
  d.kind = Kind::Real;
  d.r = value;
  return d;
}

void TData::MakeNull() { *this = TData(); }

void TData::MoveToNext() {
  if (next) {
    // Detach first: assigning *next into *this would free it mid-move.
    std::unique_ptr<TData> following = std::move(next);
    *this = std::move(*following);
  } else {
    MakeNull();
  }
}

std::string ToText(const TData& d) {
  switch (d.kind) {
    case TData::Kind::Int:
      return std::to_string(d.i);
    case TData::Kind::Str:
      return d.s;
    case TData::Kind::Real:
      return RealText(d.r);
    case TData::Kind::Null:
      break;
  }
  return std::string();
}

// A real rounds to the nearest integer, a half to the even neighbour, and
// wraps into 32 bits like every other integer of the system; NaN and the
// infinities have no integer and read as 0.
static std::int32_t RealToInt(double value) {
  if (!std::isfinite(value)) return 0;
  double rounded = std::nearbyint(value);  // default mode: half to even
  double wrapped = std::fmod(rounded, 4294967296.0);
  if (wrapped < 0) wrapped += 4294967296.0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

std::int32_t ToInt(const TData& d) {
  switch (d.kind) {
    case TData::Kind::Int:
      return d.i;
    case TData::Kind::Str:
      return ParseDecimal(d.s);
    case TData::Kind::Real:
      return RealToInt(d.r);
    case TData::Kind::Null:
      break;
  }
  return 0;
}
