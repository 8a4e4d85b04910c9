/*
 * Holds the object tree together: ownership, activity, parenting, lookup by path and adding
 * components. A parent's children_ or the scene's root list owns an object, while parent_ is a
 * plain back pointer, so both sides must change together. activeInHierarchy_ is a cached result,
 * refreshed over the whole subtree before the engine is asked to run any hooks. The engine also
 * keeps the scene lists and component registrations in step with changes made here.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"

namespace platform {

const std::vector<std::shared_ptr<Component>>& componentsOf(const GameObject& object) {
  return object.components();
}

// Takes an object, or a component standing for its object. An empty text means success, and on
// failure out keeps its old value.
std::string ValueCodec<Ref<GameObject>>::decode(const Value& value, Ref<GameObject>& out) {
  if (value.isNone()) {
    out.reset();
    return {};
  }
  if (value.kind() == Value::Kind::Object && value.asObject()) {
    out = value.asObject()->shared_from_this();
    return {};
  }
  if (value.kind() == Value::Kind::Component && value.asComponent()) {
    out = value.asComponent()->gameObject().shared_from_this();
    return {};
  }
  return "expected a reference to an object";
}

GameObject::GameObject(Engine& engine, Scene& scene, std::string name, std::uint64_t serial)
    : engine_(engine), scene_(&scene), name_(std::move(name)), serial_(serial), transform_(*this) {}

GameObject::~GameObject() {
  // Frees a deep chain level by level instead of one nested destructor per level: a child that this
  // object alone owns hands its own children over before it goes.
  std::vector<std::shared_ptr<GameObject>> releasing = std::move(children_);
  while (!releasing.empty()) {
    std::shared_ptr<GameObject> child = std::move(releasing.back());
    releasing.pop_back();
    child->parent_ = nullptr;
    // Someone else still holds this child, so it lives on without a parent and keeps its own
    // children.
    if (child.use_count() != 1) continue;
    for (auto& grandchild : child->children_) releasing.push_back(std::move(grandchild));
    // The moved-out entries are null now, and the child's own destructor would dereference them if
    // they stayed.
    child->children_.clear();
  }
}

// activeSelf_ is the object's own switch and activeInHierarchy_ the effective state. Switching on
// a child of an inactive parent changes only the first, so no hooks run.
void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  // Checked after the refresh, so an object under construction still records its state and only
  // the hooks are left out.
  if (underConstruction_ || destroyPending_ || wasActive == activeInHierarchy_) return;
  if (activeInHierarchy_)
    engine_.activateTree(*this);
  else
    engine_.deactivateTree(*this);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* object = stack.back();
    stack.pop_back();
    for (const auto& child : object->children_) {
      // The parent's value is final before its children are read. Below an active root, a child
      // switched off makes a switched-on grandchild inactive as well.
      child->activeInHierarchy_ = object->activeInHierarchy_ && child->activeSelf_;
      stack.push_back(child.get());
    }
  }
}

// Returns the number of siblings when the object is not in the list, which setSiblingIndex uses to
// give up.
int GameObject::siblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots();
  const auto found =
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
  return static_cast<int>(found - siblings.begin());
}

// The index counts places after the object has been taken out: in A, B, C, D, moving A to 2 gives
// B, C, A, D. Values out of range are clamped to the ends.
void GameObject::setSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  const int from = siblingIndex();
  if (from >= static_cast<int>(siblings.size())) return;
  // A second owner, so that erasing the list entry cannot free the object.
  auto self = siblings[static_cast<std::size_t>(from)];
  siblings.erase(siblings.begin() + from);
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + to, std::move(self));
}

// Drops the parent's ownership, so the caller must hold a reference of its own, as setParent does
// with self.
void GameObject::detachFromParent() {
  if (!parent_) return;
  std::erase_if(parent_->children_, [this](const auto& child) { return child.get() == this; });
  parent_ = nullptr;
  transform_.invalidate();
}

// Sets only the back pointer; the caller adds the object to children_.
void GameObject::attachTo(GameObject* parent) {
  parent_ = parent;
  transform_.invalidate();
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so making an object its own parent is refused too.
  for (const GameObject* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) {
      DebugLog::error("cannot parent '" + name_ + "' under its own descendant");
      return;
    }
  }
  // Read before detaching, because the world values depend on the old parent.
  const glm::vec3 worldPosition = transform_.position();
  const glm::quat worldRotation = transform_.rotation();
  const glm::vec3 worldScale = transform_.lossyScale();
  auto self = shared_from_this();
  if (parent_)
    detachFromParent();
  else
    scene_->releaseRoot(*this);
  if (parent) {
    parent->children_.push_back(self);
    attachTo(parent);
    // A child belongs to its parent's scene: it survives loads, or goes, with its parent.
    engine_.moveSubtreeTo(*this, *parent->scene_);
    // A dying parent takes its children with it at the sweep, late arrivals included.
    if (parent->destroyPending_) engine_.destroy(*this);
  } else {
    scene_->adoptRoot(self);
  }
  // Without keepWorld the local values stay as they are, so the object's place in the world
  // follows the new parent.
  if (keepWorld) {
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
    const glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
    // Divided per axis: a world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    transform_.setLocalScale(worldScale / parentScale);
  }
  // Hooks come last, when tree, scene and transform are settled. A move between two active parents
  // leaves the state unchanged and runs none.
  const bool wasActive = activeInHierarchy_;
  refreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
  if (underConstruction_ || destroyPending_ || wasActive == activeInHierarchy_) return;
  if (activeInHierarchy_)
    engine_.activateTree(*this);
  else
    engine_.deactivateTree(*this);
}

// The path starts at the children, not at this object, and inactive ones match too. For "a/b" with
// two children named a, of which only the second has a b, the first branch runs dry and the second
// is tried.
GameObject* GameObject::findChild(std::string_view path) const {
  // Depth first, the first matching sibling first, trying the next one when a branch fails; an explicit
  // stack, since a path may be as deep as the tree.
  struct Step {
    GameObject* object;
    std::string_view rest;
    // Tells a finished path from an empty remainder: "a/" still looks for a child with an empty
    // name below a.
    bool arrived;
  };
  std::vector<Step> stack;
  const auto pushMatches = [&stack](const GameObject& from, std::string_view rest) {
    const auto slash = rest.find('/');
    const std::string_view first = rest.substr(0, slash);
    const bool last = slash == std::string_view::npos;
    for (auto child = from.children_.rbegin(); child != from.children_.rend(); ++child)
      if ((*child)->name_ == first && !(*child)->destroyPending_)
        stack.push_back({child->get(), last ? std::string_view{} : rest.substr(slash + 1), last});
  };
  pushMatches(*this, path);
  while (!stack.empty()) {
    const Step step = stack.back();
    stack.pop_back();
    if (step.arrived) return step.object;
    pushMatches(*step.object, step.rest);
  }
  return nullptr;
}

std::string GameObject::path() const {
  std::vector<const std::string*> names;
  std::size_t length = 0;
  for (const GameObject* object = this; object; object = object->parent_) {
    names.push_back(&object->name_);
    // One extra per name for the separator: Root/Arm/Hand reserves 14 for 13 characters.
    length += object->name_.size() + 1;
  }
  std::string joined;
  joined.reserve(length);
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (name != names.rbegin()) joined += '/';
    joined += **name;
  }
  return joined;
}

Component* GameObject::addComponent(const TypeInfo& type) {
  if (!type.create) {
    DebugLog::error("component type " + type.name + " cannot be created");
    return nullptr;
  }
  // A dying scene refuses new life: the object goes with the scene, its new component's hooks unrun.
  if (!destroyPending_ && engine_.isDying(*scene_)) engine_.markDestroyed(*this);
  auto component = type.create();
  // Owner and serial must be in place before componentAdded and the hooks, which may ask for them.
  component->owner_ = this;
  component->serial_ = engine_.nextSerial();
  // Added to an object already marked for destruction: it goes with the object at the sweep.
  component->destroyPending_ = destroyPending_;
  components_.push_back(component);
  engine_.componentAdded(*component);
  // On an inactive object awake is put off until activateTree reaches it.
  if (!underConstruction_ && activeInHierarchy_ && !destroyPending_) {
    component->awoken_ = true;
    component->awake();
    // awoken_ is already set, so this goes straight on to onEnable, unless awake disabled the
    // component or deactivated or destroyed its object.
    if (component->enabled_) engine_.componentEnabled(*component);
  }
  return component.get();
}

// When several components match, the one added first is returned.
Component* GameObject::getComponent(const TypeInfo& type) const {
  for (const auto& component : components_)
    if (type.isInstance(*component)) return component.get();
  return nullptr;
}

}  // namespace platform
