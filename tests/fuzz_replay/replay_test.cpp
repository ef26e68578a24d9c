// Every seed of the fuzzers and every input they found failing, run through
// the fuzz target again.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" int OlteroReplayRadix(const std::uint8_t* data, std::size_t size);
extern "C" int OlteroReplayScheme(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The inputs kept for a target: its seeds and its regressions, not the files
// whose names start with a point.
std::vector<fs::path> InputsOf(const std::string& target) {
  std::vector<fs::path> inputs;
  for (const char* kind : {"corpus", "regressions"}) {
    const fs::path folder = fs::path(OLTERO_FUZZ_DIR) / kind / target;
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') {
        inputs.push_back(entry.path());
      }
    }
  }
  return inputs;
}

TEST(FuzzRegressions, EveryKeptInputPasses) {
  const struct {
    const char* target;
    int (*run)(const std::uint8_t*, std::size_t);
  } targets[] = {{"radix", &OlteroReplayRadix}, {"scheme", &OlteroReplayScheme}};
  for (const auto& target : targets) {
    const std::vector<fs::path> inputs = InputsOf(target.target);
    EXPECT_FALSE(inputs.empty()) << "no seeds for " << target.target;
    for (const fs::path& input : inputs) {
      std::ifstream file(input, std::ios::binary);
      const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
      try {
        target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      } catch (const std::exception& failure) {
        ADD_FAILURE() << input << ": " << failure.what();
      }
    }
  }
}

}  // namespace
