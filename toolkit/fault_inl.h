#pragma once

#include <exception>
#include <new>
#include <utility>

namespace tk {

template <class Handler>
void RunGuarded(Toolkit& toolkit, Services& services, Handler&& handler) {
  // A fault that carries no address of its own is placed at the reporting
  // code, so that the box names the program's module and a real offset.
  const void* here = reinterpret_cast<const void*>(&ReportFault);
  try {
    std::forward<Handler>(handler)();
  } catch (const Exception& fault) {
    ReportFault(toolkit, services, fault);
  } catch (const std::bad_alloc&) {
    ReportFault(toolkit, services, Exception("Out of memory", here));
  } catch (const std::exception& other) {
    ReportFault(toolkit, services, Exception(other.what(), here));
  } catch (...) {
    ReportFault(toolkit, services, Exception("External exception", here));
  }
}

}  // namespace tk
