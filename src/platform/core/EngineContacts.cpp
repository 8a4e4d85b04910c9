/*
 * Collects trigger and collision contacts as they are reported and hands them later to the
 * components of the object concerned. The report functions append to contacts_; dispatchContacts
 * takes the whole queue and, through deliver, calls the hook that fits each contact's kind. The
 * queue does not keep objects alive: one freed between report and dispatch takes its contacts with
 * it.
 */
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

// One-sided: only self's components are told, so a pair in which both should react needs a second
// report with the roles swapped.
void Engine::report(Contact::Kind kind, GameObject& self, GameObject& other) {
  contacts_.push_back({kind, self.shared_from_this(), other.shared_from_this()});
}

void Engine::reportTriggerEnter(GameObject& self, GameObject& other) {
  report(Contact::Kind::TriggerEnter, self, other);
}
void Engine::reportTriggerStay(GameObject& self, GameObject& other) {
  report(Contact::Kind::TriggerStay, self, other);
}
void Engine::reportTriggerExit(GameObject& self, GameObject& other) {
  report(Contact::Kind::TriggerExit, self, other);
}
void Engine::reportCollisionEnter(GameObject& self, GameObject& other) {
  report(Contact::Kind::CollisionEnter, self, other);
}
void Engine::reportCollisionStay(GameObject& self, GameObject& other) {
  report(Contact::Kind::CollisionStay, self, other);
}
void Engine::reportCollisionExit(GameObject& self, GameObject& other) {
  report(Contact::Kind::CollisionExit, self, other);
}

void Engine::dispatchContacts() {
  // Taken out first, so a contact reported by a hook waits for the next dispatch instead of
  // growing the vector being walked.
  auto contacts = std::move(contacts_);
  contacts_.clear();
  for (const Contact& contact : contacts) {
    auto self = contact.self.lock();
    auto other = contact.other.lock();
    if (!self || !other || !self->activeInHierarchy()) continue;
    // By index, with the size read again each turn, since a hook may add components to this
    // object.
    for (std::size_t i = 0; i < self->components_.size(); ++i) {
      Component& component = *self->components_[i];
      if (component.isActiveAndEnabled() && !component.destroyPending_) deliver(contact, component, *other);
    }
  }
}

void Engine::deliver(const Contact& contact, Component& component, GameObject& other) {
  switch (contact.kind) {
    case Contact::Kind::TriggerEnter: component.onTriggerEnter(other); break;
    case Contact::Kind::TriggerStay: component.onTriggerStay(other); break;
    case Contact::Kind::TriggerExit: component.onTriggerExit(other); break;
    case Contact::Kind::CollisionEnter: component.onCollisionEnter(other); break;
    case Contact::Kind::CollisionStay: component.onCollisionStay(other); break;
    case Contact::Kind::CollisionExit: component.onCollisionExit(other); break;
  }
}

}  // namespace platform
