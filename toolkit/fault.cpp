#include "toolkit/fault.h"

#include <atomic>
#include <new>

namespace tk {

FixedText<2 * sizeof(std::uintmax_t)> HexText(std::uintmax_t value, int minDigits) {
  char digits[2 * sizeof value];
  int count = 0;
  do {
    digits[count++] = "0123456789ABCDEF"[value & 0xF];
    value >>= 4;
  } while (value != 0);
  FixedText<2 * sizeof value> text;
  for (int zeros = minDigits - count; zeros > 0; --zeros) text << "0";
  while (count > 0) text << std::string_view(&digits[--count], 1);
  return text;
}

FaultText ErrorBoxText(std::string_view className, const CodePlace& place,
                       std::string_view message) {
  FaultText text;
  text << "Exception " << className << " in module " << place.modulePath << " at "
       << HexText(place.offset, 8) << ".\n"
       << message;
  return text;
}

namespace {

// Whether an error box is up: a fault raised while it is (from a paint of the
// window behind it, say) ends the process without a second box.
std::atomic<bool> boxUp{false};

class BoxUp {
 public:
  BoxUp() { boxUp = true; }
  BoxUp(const BoxUp&) = delete;
  BoxUp& operator=(const BoxUp&) = delete;
  ~BoxUp() { boxUp = false; }
};

}  // namespace

bool ErrorBoxUp() { return boxUp; }

void ReportFault(Toolkit& toolkit, Services& services, std::string_view message,
                 const void* address, bool recoverable) {
  if (ErrorBoxUp()) services.Terminate(1);
  try {
    FaultText text;
    try {
      text = ErrorBoxText("Exception", services.LocateCode(address), message);
    } catch (const std::bad_alloc&) {
      // Not even the text could be made: the box says why.
      text << fault_text::kOutOfMemory;
    }
    MessageBoxStyle style;
    style.icon = MessageIcon::Error;
    style.modality = Modality::Task;
    BoxUp up;
    toolkit.ShowMessageBox(nullptr, text.View(), std::nullopt, style);
  } catch (const std::bad_alloc&) {
    // Not even the box could be shown: the process still ends as reported.
  }
  if (!recoverable) services.Terminate(1);
}

void ReportFault(Toolkit& toolkit, Services& services, const Exception& fault) {
  ReportFault(toolkit, services, fault.Message(), fault.Address(), fault.Recoverable());
}

}  // namespace tk
