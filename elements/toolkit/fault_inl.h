/*
 * Runs a handler and turns what escapes it into a ReportFault call, trying the specific types
 * first: std::bad_alloc must precede std::exception, its base class.
 */
#pragma once

#include <exception>
#include <new>
#include <utility>

namespace tk {

template <class Handler>
void RunGuarded(Toolkit& toolkit, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const Exception& fault) {
    ReportFault(toolkit, fault);
  } catch (const std::bad_alloc&) {
    ReportFault(toolkit, Exception("Out of memory"));
  } catch (const std::exception& other) {
    ReportFault(toolkit, Exception(other.what()));
  } catch (...) {
    ReportFault(toolkit, Exception("External exception"));
  }
}

}  // namespace tk
