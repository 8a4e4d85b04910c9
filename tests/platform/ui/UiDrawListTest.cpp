/*
 * Checks which control a press at a point would reach, using the draw list collected from a scene.
 * Widgets are created with absolute rectangles, later ones showing above earlier ones, and the
 * list is then queried without running a frame. It is collected afresh after a change of scroll
 * position.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/Widgets.h"

namespace {

using namespace platform;

template <class W>
W* widget(Engine& engine, const char* name, Rect rect, GameObject* parent = nullptr) {
  auto* added = engine.activeScene().createObject(name, parent).addComponent<W>();
  added->rect = rect;
  return added;
}

TEST(UiDrawList, APressReachesTheTopMostControlThatTakesIt) {
  Engine engine;
  engine.activeScene().createObject("Canvas");
  auto* ok = widget<Button>(engine, "Ok", {100, 100, 200, 80});
  widget<Text>(engine, "OkLabel", {100, 100, 200, 80}, &ok->gameObject());  // a label lets presses through
  auto* popup = widget<Image>(engine, "Popup", {500, 0, 600, 600});         // a panel swallows them
  auto* close = widget<Button>(engine, "Close", {520, 20, 60, 60}, &popup->gameObject());
  auto* hidden = widget<Button>(engine, "Hidden", {700, 300, 100, 100});
  hidden->gameObject().setActive(false);
  auto* off = widget<Button>(engine, "Off", {900, 700, 100, 100});
  off->interactable = false;
  widget<Image>(engine, "Icon", {920, 720, 20, 20}, &off->gameObject());  // its picture is the button's

  // The edges are half open: Ok covers x 100 up to but not including 300, so 299 hits and 300
  // misses. At {750, 350} the hidden button is skipped and the popup swallows the press. At {930,
  // 730} the icon belongs to a button that is not interactable, so no control takes it.
  const struct {
    glm::vec2 point;
    GameObject* expected;
  } cases[] = {
      {{150, 140}, &ok->gameObject()},
      {{299, 179}, &ok->gameObject()},
      {{300, 140}, nullptr},
      {{530, 30}, &close->gameObject()},
      {{750, 350}, nullptr},
      {{930, 730}, nullptr},
      {{50, 50}, nullptr},
  };
  const auto items = UiDrawList::collect(engine);
  for (const auto& c : cases)
    EXPECT_EQ(UiDrawList::controlAt(items, c.point), c.expected) << c.point.x << ',' << c.point.y;
}

TEST(UiDrawList, AScrollViewMovesAndClipsItsContent) {
  Engine engine;
  auto* view = widget<ScrollView>(engine, "View", {0, 0, 400, 300});
  GameObject& content = engine.activeScene().createObject("Content", &view->gameObject());
  // The view refers to its content separately from the parent link, so both are set here.
  view->content = content.shared_from_this();
  auto* first = widget<Button>(engine, "First", {0, 0, 400, 100}, &content);
  auto* last = widget<Button>(engine, "Last", {0, 500, 400, 100}, &content);  // 300 below the view's bottom

  view->verticalPosition = 1;  // the top
  auto items = UiDrawList::collect(engine);
  // The point lies in First's unscrolled rectangle, y 0 to 100. The next one, y 550, lies in
  // Last's but outside the view, which ends at 300.
  EXPECT_EQ(UiDrawList::controlAt(items, {200, 50}), &first->gameObject());
  EXPECT_EQ(UiDrawList::controlAt(items, {200, 550}), nullptr);  // clipped away

  view->verticalPosition = 0;  // the bottom: everything 300 up
  items = UiDrawList::collect(engine);
  // Content reaching down to 600 in a view 300 high scrolls by 300, which moves Last from 500 to
  // 600 up to 200 to 300, around y 250.
  EXPECT_EQ(UiDrawList::controlAt(items, {200, 250}), &last->gameObject());
  EXPECT_EQ(UiDrawList::controlAt(items, {200, 50}), nullptr);  // the first one scrolled out of the view
}

}  // namespace
