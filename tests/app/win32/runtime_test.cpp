// The program's own replacements for the run time's fault routines, linked
// into this test program as into the program: what the standard containers
// and strings raise, and the message each carries, which is what the error
// box shows of a fault that escapes an event handler.

#include <gtest/gtest.h>

#include <bitset>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct LibraryFaultCase {
  const char* what;             // what raises it
  std::function<void()> raise;
  std::string message;          // the library's message, its numbers filled in
};

// The largest position there is, 20 digits in a 64-bit program and 10 in a
// 32-bit one.
constexpr std::size_t kLastPosition = std::numeric_limits<std::size_t>::max();

const LibraryFaultCase kLibraryFaults[] = {
    {"string::at past the end", [] { (void)std::string("abc").at(5); },
     "basic_string::at: __n (which is 5) >= this->size() (which is 3)"},
    {"vector::at past the end", [] { (void)std::vector<int>(2).at(7); },
     "vector::_M_range_check: __n (which is 7) >= this->size() (which is 2)"},
    {"string::substr from past the end", [] { (void)std::string().substr(1); },
     "basic_string::substr: __pos (which is 1) > this->size() (which is 0)"},
    {"string::replace at the largest position", [] { std::string("ab").replace(kLastPosition, 1, "x"); },
     "basic_string::replace: __pos (which is " + std::to_string(kLastPosition) + ") > this->size() (which is 2)"},
    {"string longer than it can be",
     [] { std::string().reserve(std::numeric_limits<std::size_t>::max()); },
     "basic_string::_M_create"},
    {"vector longer than it can be",
     [] { std::vector<int>().reserve(std::numeric_limits<std::size_t>::max()); },
     "vector::reserve"},
    {"bitset from a text with a foreign character", [] { (void)std::bitset<4>(std::string("10x1")); },
     "bitset::_M_copy_from_ptr"},
};

// Each fault reaches a handler of std::exception, as the fault report's
// guard catches it, with the library's message in full.
TEST(RunTimeReplacements, LibraryFaultsCarryTheLibrarysMessage) {
  for (const LibraryFaultCase& c : kLibraryFaults) {
    try {
      c.raise();
      ADD_FAILURE() << c.what << ": nothing raised";
    } catch (const std::exception& fault) {
      EXPECT_EQ(fault.what(), c.message) << c.what;
    }
  }
}

// Memory faults keep their own type: the guard reports them as "Out of
// memory".
TEST(RunTimeReplacements, AnArrayTooLongToMakeIsABadAlloc) {
  volatile std::size_t count = std::numeric_limits<std::size_t>::max() / 2;
  EXPECT_THROW(delete[] new int[count], std::bad_alloc);
}

}  // namespace
