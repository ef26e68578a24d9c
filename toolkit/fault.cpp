#include "toolkit/fault.h"

#include <atomic>
#include <new>

namespace tk {

std::string HexText(std::uintmax_t value, int minDigits) {
  char digits[2 * sizeof value];
  int count = 0;
  do {
    digits[count++] = "0123456789ABCDEF"[value & 0xF];
    value >>= 4;
  } while (value != 0);
  std::string text(count < minDigits ? minDigits - count : 0, '0');
  while (count > 0) text += digits[--count];
  return text;
}

std::string ErrorBoxText(const std::string& className, const CodePlace& place,
                         const std::string& message) {
  return "Exception " + className + " in module " + place.modulePath + " at " +
         HexText(place.offset, 8) + ".\n" + message;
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

void ShowFaultReport(Toolkit& toolkit, Services& services,
                     const std::function<std::string()>& formatText, bool recoverable) {
  if (ErrorBoxUp()) services.Terminate(1);
  try {
    std::string text;
    bool formatted = false;
    try {
      text = formatText();
      formatted = true;
    } catch (const std::bad_alloc&) {
    }
    MessageBoxStyle style;
    style.icon = MessageIcon::Error;
    style.modality = Modality::Task;
    // The fixed text is short enough to need no memory of its own.
    BoxUp up;
    toolkit.ShowMessageBox(nullptr, formatted ? text : std::string(kUnformattedFaultText),
                           std::nullopt, style);
  } catch (const std::bad_alloc&) {
    // Not even the box could be shown: the process still ends as reported.
  }
  if (!recoverable) services.Terminate(1);
}

void ReportFault(Toolkit& toolkit, Services& services, const Exception& fault) {
  ShowFaultReport(
      toolkit, services,
      [&] { return ErrorBoxText("Exception", services.LocateCode(fault.Address()), fault.Message()); },
      fault.Recoverable());
}

}  // namespace tk
