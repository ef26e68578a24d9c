/*
 * Words a fault that escaped a handler and shows it: ReportFault locates the code address, has
 * ErrorBoxText build the message, and ends the process unless the fault is recoverable.
 */
#include "elements/toolkit/fault.h"

#include <cinttypes>
#include <cstdio>

namespace tk {

std::string ErrorBoxText(const std::string& className, const CodePlace& place,
                         const std::string& message) {
  // Eight digits are a minimum: 0x1A2B4 gives 0001A2B4, and a 64-bit offset takes 16 digits, which
  // still fit.
  char offset[24];
  std::snprintf(offset, sizeof offset, "%08" PRIXMAX, static_cast<std::uintmax_t>(place.offset));
  return "Exception " + className + " in module " + place.modulePath + " at " + offset + ".\n" +
         message;
}

void ReportFault(Toolkit& toolkit, const Exception& fault) {
  std::string text = ErrorBoxText("Exception", toolkit.LocateCode(fault.Address()), fault.Message());
  MessageBoxStyle style;
  style.icon = MessageIcon::Error;
  style.modality = Modality::Task;
  toolkit.ShowMessageBox(nullptr, text, std::nullopt, style);
  if (!fault.Recoverable()) toolkit.Terminate(1);
}

}  // namespace tk
