#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace platform {

namespace {

struct Walk {
  std::vector<UiDrawItem>& items;
  void object(const GameObject& object, glm::vec2 offset, std::optional<Rect> clip);
};

/// The component as a T, or null. The walk asks this of every component of every shown object, and a
/// cast that fails searches the whole class hierarchy: the answer is kept per dynamic type.
template <class T>
const T* as(const Component& component) {
  thread_local std::unordered_map<const std::type_info*, bool> isT;
  const auto [known, added] = isT.try_emplace(&typeid(component), false);
  if (added) known->second = dynamic_cast<const T*>(&component) != nullptr;
  return known->second ? static_cast<const T*>(&component) : nullptr;
}

Rect moved(const Rect& rect, glm::vec2 offset) {
  return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

/// The lowest edge of the widgets under a scroll view's content, so the view knows how far it scrolls.
float contentBottom(const GameObject& object) {
  float bottom = 0;
  for (const auto& component : object.components())
    if (const auto* widget = as<Widget>(*component))
      bottom = std::max(bottom, widget->rect.y + widget->rect.height);
  for (const auto& child : object.children())
    if (child->activeSelf()) bottom = std::max(bottom, contentBottom(*child));
  return bottom;
}

void Walk::object(const GameObject& object, glm::vec2 offset, std::optional<Rect> clip) {
  if (!object.activeInHierarchy() || object.isBeingDestroyed()) return;
  std::optional<Rect> childClip = clip;
  glm::vec2 childOffset = offset;
  for (const auto& component : object.components()) {
    const auto* widget = as<Widget>(*component);
    if (!widget || !widget->enabled()) continue;
    const Rect rect = moved(widget->rect, offset);
    items.push_back({widget, rect, clip});
    if (const auto* scroll = as<ScrollView>(*widget)) {
      childClip = clip ? intersect(*clip, rect) : rect;
      // 1 shows the top of the content, 0 its bottom.
      if (const GameObject* content = scroll->content.get()) {
        const float overflow =
            std::max(0.0f, contentBottom(*content) - (widget->rect.y + widget->rect.height));
        childOffset.y -= (1.0f - std::clamp(scroll->verticalPosition, 0.0f, 1.0f)) * overflow;
      }
    }
  }
  for (const auto& child : object.children()) this->object(*child, childOffset, childClip);
}

bool takesPresses(const Widget& widget) {
  return as<Text>(widget) == nullptr;
}

/// Whether the object's control takes presses now; nothing when it carries no control.
std::optional<bool> controlInteractable(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    const Component* c = component.get();
    if (const auto* button = dynamic_cast<const Button*>(c)) return button->interactable;
    if (const auto* toggle = dynamic_cast<const Toggle*>(c)) return toggle->interactable;
    if (const auto* slider = dynamic_cast<const Slider*>(c)) return slider->interactable;
    if (const auto* field = dynamic_cast<const InputField*>(c)) return field->interactable;
  }
  return std::nullopt;
}

}  // namespace

bool rectContains(const Rect& rect, glm::vec2 point) {
  return point.x >= rect.x && point.y >= rect.y && point.x < rect.x + rect.width &&
         point.y < rect.y + rect.height;
}

Rect intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

std::vector<UiDrawItem> UiDrawList::collect(Engine& engine) {
  std::vector<UiDrawItem> items;
  Walk walk{items};
  for (const auto& root : engine.activeScene().roots()) walk.object(*root, {}, std::nullopt);
  for (const auto& root : engine.persistentScene().roots()) walk.object(*root, {}, std::nullopt);
  liftModal(items);
  return items;
}

const GameObject* UiDrawList::modalPanel(const std::vector<UiDrawItem>& items) {
  const GameObject* modal = nullptr;
  for (const UiDrawItem& item : items)
    if (const auto* image = as<Image>(*item.widget); image && image->modal && image->color.a > 0)
      modal = &image->gameObject();
  return modal;
}

bool UiDrawList::within(const GameObject& object, const GameObject& root) {
  for (const GameObject* at = &object; at; at = at->parent())
    if (at == &root) return true;
  return false;
}

// The last modal panel shown goes to the end, so what is drawn over everything is also what a press
// reaches first: a persistent top bar walked after the scene must not take the panel's presses.
void UiDrawList::liftModal(std::vector<UiDrawItem>& items) {
  const GameObject* modal = modalPanel(items);
  if (!modal) return;
  std::stable_partition(items.begin(), items.end(), [modal](const UiDrawItem& item) {
    return !within(item.widget->gameObject(), *modal);
  });
}

const Widget* UiDrawList::widgetAt(const std::vector<UiDrawItem>& items, glm::vec2 canvasPoint) {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!takesPresses(*item->widget) || !rectContains(item->rect, canvasPoint)) continue;
    if (item->clip && !rectContains(*item->clip, canvasPoint)) continue;
    return item->widget;
  }
  return nullptr;
}

GameObject* UiDrawList::controlAt(const std::vector<UiDrawItem>& items, glm::vec2 canvasPoint) {
  const Widget* top = widgetAt(items, canvasPoint);
  if (!top) return nullptr;
  for (GameObject* object = &top->gameObject(); object; object = object->parent())
    if (const auto interactable = controlInteractable(*object)) return *interactable ? object : nullptr;
  return nullptr;
}

std::optional<Rect> UiDrawList::drawnRect(const std::vector<UiDrawItem>& items, const GameObject& object) {
  for (const UiDrawItem& item : items) {
    if (&item.widget->gameObject() != &object) continue;
    const Rect shown = item.clip ? intersect(item.rect, *item.clip) : item.rect;
    if (shown.width <= 0 || shown.height <= 0) return std::nullopt;
    return shown;
  }
  return std::nullopt;
}

}  // namespace platform
