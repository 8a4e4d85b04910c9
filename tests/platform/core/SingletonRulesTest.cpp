/*
 * Checks two ways to keep a single instance in a static Ref that awake fills: the first one stays
 * and later copies go, or the newest takes over. awake runs inside addComponent on an active
 * object, so the static is set by the time that call returns. Each test ends by destroying the
 * referenced object, which leaves the static empty.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

/// The first live one stays; a later copy destroys its own object.
class FirstStays : public Component {
  SF_COMPONENT(FirstStays)

 public:
  static inline Ref<FirstStays> instance;
  static void reflect(TypeBuilder<FirstStays>&) {}
  void awake() override {
    // A swept instance reads as false, so a component made after that can take the place.
    if (instance && instance.get() != this) {
      engine().destroy(gameObject());
      // Without this return the copy would take over the reference and become a survivor itself.
      return;
    }
    instance = std::static_pointer_cast<FirstStays>(shared_from_this());
    engine().dontDestroyOnLoad(gameObject());
  }
};

/// The last one created replaces the reference.
class LastReplaces : public Component {
  SF_COMPONENT(LastReplaces)

 public:
  static inline Ref<LastReplaces> instance;
  static void reflect(TypeBuilder<LastReplaces>&) {}
  void awake() override { instance = std::static_pointer_cast<LastReplaces>(shared_from_this()); }
};

TEST(SingletonRulesTest, FirstLiveStaysAndALaterCopyRemovesItself) {
  Engine engine;
  auto* first = engine.activeScene().createObject("first").addComponent<FirstStays>();
  GameObject& copy = engine.activeScene().createObject("copy");
  copy.addComponent<FirstStays>();
  Ref<GameObject> copyRef = copy.shared_from_this();
  engine.runFrame();
  EXPECT_EQ(FirstStays::instance.get(), first);
  EXPECT_FALSE(copyRef);
  engine.destroy(first->gameObject());
  engine.runFrame();
  EXPECT_FALSE(FirstStays::instance) << "the reference reads as absent once its object is gone";
}

TEST(SingletonRulesTest, LastCreatedReplacesTheReference) {
  Engine engine;
  engine.activeScene().createObject("a").addComponent<LastReplaces>();
  auto* second = engine.activeScene().createObject("b").addComponent<LastReplaces>();
  EXPECT_EQ(LastReplaces::instance.get(), second);
  engine.destroy(second->gameObject());
  engine.runFrame();
  EXPECT_FALSE(LastReplaces::instance) << "no fallback to the older one";
}

}  // namespace
}  // namespace platform
