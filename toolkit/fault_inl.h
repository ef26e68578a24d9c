#pragma once

#include <exception>
#include <new>
#include <utility>

namespace tk {

template <class Handler>
void RunGuarded(Toolkit& toolkit, Services& services, Handler&& handler) {
  // A fault that carries no address of its own is placed at the reporting
  // code, so that the box names the program's module and a real offset. The
  // messages are passed as they stand: a report made while memory has run
  // out must need none.
  const void* here = reinterpret_cast<const void*>(
      static_cast<void (*)(Toolkit&, Services&, const Exception&)>(&ReportFault));
  try {
    std::forward<Handler>(handler)();
  } catch (const Exception& fault) {
    ReportFault(toolkit, services, fault);
  } catch (const std::bad_alloc&) {
    ReportFault(toolkit, services, fault_text::kOutOfMemory, here, false);
  } catch (const std::exception& other) {
    ReportFault(toolkit, services, other.what(), here, false);
  } catch (...) {
    ReportFault(toolkit, services, fault_text::kExternalException, here, false);
  }
}

}  // namespace tk
