#pragma once

#include <cstdint>

#include "elements/runtime/data.h"
#include "elements/runtime/link.h"

// Lets several consumers pull one source: each consumer links a data point
// to Output with its output number (0 to Count - 1) as the link's index.
// Pulling any output pulls Data at that moment into the consumer's datum, or
// makes that datum null if Data is unlinked. The output number is not used.
class THIGetData {
 public:
  std::int32_t Count = 0;  // the number of outputs
  Link Data;

  void Output(TData& out, std::uint16_t index);
};
