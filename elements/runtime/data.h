#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The value that travels along links. A string holds single-byte Windows-1251
// text, the same bytes the controls show. A datum may carry a chained next
// datum, which the reading rule of a data point moves on to.
struct TData {
  enum class Kind : std::uint8_t { Null, Int, Str, Real };

  Kind kind = Kind::Null;
  std::int32_t i = 0;
  std::string s;
  double r = 0.0;
  std::unique_ptr<TData> next;

  TData() = default;
  TData(const TData& other);
  TData& operator=(const TData& other);
  TData(TData&&) noexcept = default;
  TData& operator=(TData&&) noexcept = default;

  static TData Int(std::int32_t value);
  static TData Str(std::string value);
  static TData Real(double value);

  bool IsNull() const { return kind == Kind::Null; }
  // Makes the datum null and drops whatever was chained to it.
  void MakeNull();
  // Replaces this datum by its chained next one, or makes it null.
  void MoveToNext();
};

std::string ToText(const TData& d);
std::int32_t ToInt(const TData& d);
