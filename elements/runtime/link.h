#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "elements/runtime/data.h"

// The scheme-wide switch that all link traffic passes through. While it is
// off, firing calls no handler and pulling calls no supplier.
class EventSwitch {
 public:
  bool IsOn() const { return on_; }
  void TurnOn() { on_ = true; }
  void TurnOff() { on_ = false; }

 private:
  bool on_ = false;
};

// An input method or a data-point supplier: called with the datum and the
// link's index.
using LinkTarget = std::function<void(TData&, std::uint16_t)>;

// One link: an event joined to the method it calls, or a data point joined to
// the element that supplies its value. The link's index is handed to the
// target with every call; it is given only for a target that reads it, and
// is 0 for any other.
class Link {
 public:
  void Join(EventSwitch& events, LinkTarget target, std::uint16_t index = 0);
  // Joins the link to an element's input method or data-point getter:
  // link.Join(events, calculator, &THIInlineCode_D99804::doCalc).
  template <class T>
  void Join(EventSwitch& events, T& element, void (T::*method)(TData&, std::uint16_t),
            std::uint16_t index = 0) {
    Join(
        events, [&element, method](TData& d, std::uint16_t i) { (element.*method)(d, i); },
        index);
  }
  bool IsLinked() const { return static_cast<bool>(target_); }
  std::uint16_t Index() const { return index_; }

  // Calls the target with the datum; returns when its whole chain has run.
  void Fire(TData& d) const;
  void Fire(TData&& d) const { Fire(d); }
  // Hands a fresh null datum to the supplier and returns what it put there.
  TData Pull() const;
  // Lets the supplier fill the given datum in place.
  void PullInto(TData& d) const;

 private:
  EventSwitch* events_ = nullptr;
  LinkTarget target_;
  std::uint16_t index_ = 0;
};

// Reading a data point with a default: a linked point is pulled; otherwise a
// non-empty (non-zero) default is the value; otherwise a null incoming datum
// gives the default; otherwise the incoming datum gives its value and moves
// on to its chained next.
std::string ReadText(const Link& point, TData& incoming, const std::string& fallback);
std::int32_t ReadInt(const Link& point, TData& incoming, std::int32_t fallback);
