#pragma once

// What the fuzz targets do when a property fails: say which and abort, so
// that libFuzzer keeps the input. Replayed by the tests, they throw instead,
// so that the test names the input.

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#ifdef OLTERO_FUZZ_REPLAY
#define FUZZ_FAIL(message) throw std::runtime_error(message)
#else
#define FUZZ_FAIL(message)                          \
  do {                                              \
    std::fprintf(stderr, "%s\n", (message).c_str()); \
    std::abort();                                   \
  } while (false)
#endif

#define FUZZ_CHECK(condition)                                                       \
  do {                                                                              \
    if (!(condition)) {                                                             \
      FUZZ_FAIL(std::string(__FILE__) + ":" + std::to_string(__LINE__) +           \
                ": check failed: " #condition);                                     \
    }                                                                               \
  } while (false)
