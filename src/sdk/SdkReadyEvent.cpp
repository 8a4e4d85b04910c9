#include "sdk/SdkReadyEvent.h"

namespace {

// Owners are the same object when they share ownership, whatever base class pointed at them.
bool sameOwner(const SdkReadyEvent::Owner& a, const SdkReadyEvent::Owner& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

void SdkReadyEvent::subscribe(const Owner& owner, Listener listener) {
  unsubscribe(owner);
  entries_.push_back({owner, std::move(listener)});
}

void SdkReadyEvent::unsubscribe(const Owner& owner) {
  std::erase_if(entries_, [&owner](const Entry& entry) {
    return entry.owner.expired() || sameOwner(entry.owner, owner);
  });
}

void SdkReadyEvent::raise() {
  std::erase_if(entries_, [](const Entry& entry) { return entry.owner.expired(); });
  // A copy: a listener may subscribe or unsubscribe.
  const std::vector<Entry> entries = entries_;
  for (const Entry& entry : entries)
    if (!entry.owner.expired()) entry.listener();
}
