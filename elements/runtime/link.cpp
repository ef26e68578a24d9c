#include "elements/runtime/link.h"

#include <utility>

void Link::Join(EventSwitch& events, LinkTarget target, std::uint16_t index) {
  events_ = &events;
  target_ = std::move(target);
  index_ = index;
}

void Link::Fire(TData& d) const {
  if (target_ && events_->IsOn()) target_(d, index_);
}

TData Link::Pull() const {
  TData d;
  PullInto(d);
  return d;
}

// A supplier fills the datum it is handed, just as a method takes the datum
// it is fired with.
void Link::PullInto(TData& d) const { Fire(d); }

std::string ReadText(const Link& point, TData& incoming, const std::string& fallback) {
  if (point.IsLinked()) return ToText(point.Pull());
  if (!fallback.empty() || incoming.IsNull()) return fallback;
  std::string value = ToText(incoming);
  incoming.MoveToNext();
  return value;
}

std::int32_t ReadInt(const Link& point, TData& incoming, std::int32_t fallback) {
  if (point.IsLinked()) return ToInt(point.Pull());
  if (fallback != 0 || incoming.IsNull()) return fallback;
  std::int32_t value = ToInt(incoming);
  incoming.MoveToNext();
  return value;
}
