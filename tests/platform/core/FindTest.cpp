/*
 * Searches an engine's objects by tag and by component type and checks both what is found and in
 * which order. Objects kept across scene loads come before those of the active scene, and things
 * marked for destruction drop out at once. Searches by a base type such as Widget must also keep
 * up with component types that first appear between two searches.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"
#include "support/Probe.h"

namespace platform {
namespace {

using testing_support::Probe;
using testing_support::Quiet;

TEST(FindTest, ByTagAndByTypeSurvivorsFirstThenTheActiveSceneInCreationOrderLiveOnly) {
  Engine engine;
  // The probe carries the object's name as its label, so that a search by type can be compared by
  // name like one by tag.
  auto make = [&engine](const std::string& name, const std::string& tag,
                        GameObject* parent = nullptr) -> GameObject& {
    GameObject& object = engine.activeScene().createObject(name, parent);
    object.setTag(tag);
    object.addComponent<Probe>()->label = name;
    return object;
  };
  GameObject& first = make("first", "Enemy");
  GameObject& doomed = make("doomed", "Enemy");
  make("child", "Enemy", &first);
  make("player", "Player");
  GameObject& survivor = make("survivor", "Enemy");
  survivor.addComponent<Quiet>();
  // Created last, but moved to the persistent scene, which is searched first; that is why it heads
  // the lists below.
  engine.dontDestroyOnLoad(survivor);
  // Only marked, as no frame runs before the searches. The object still exists and must be passed
  // over all the same.
  engine.destroy(doomed);

  EXPECT_EQ(engine.findWithTag("Enemy"), &survivor);
  EXPECT_EQ(engine.findWithTag("Player")->name(), "player");
  EXPECT_EQ(engine.findWithTag("Nobody"), nullptr);
  std::vector<std::string> names;
  for (GameObject* object : engine.findAllWithTag("Enemy")) names.push_back(object->name());
  EXPECT_EQ(names, (std::vector<std::string>{"survivor", "first", "child"}));

  std::vector<std::string> labels;
  for (Probe* probe : engine.findAll<Probe>()) labels.push_back(probe->label);
  EXPECT_EQ(labels, (std::vector<std::string>{"survivor", "first", "child", "player"}));
  EXPECT_EQ(engine.findAll<Quiet>().size(), 1u);
  // Destroys the component alone; its object stays.
  engine.destroy(*survivor.getComponent<Quiet>());
  EXPECT_TRUE(engine.findAll<Quiet>().empty()) << "a component marked for destruction is not found";
}

// The order follows the age of the objects first, then the order of components within an object.
// The panel's Image is added after the Button of ok and is still listed before it.
TEST(FindTest, ByABaseTypeInObjectOrderThenComponentOrderWhenComponentsCameLater) {
  Engine engine;
  GameObject& panel = engine.activeScene().createObject("panel");
  panel.addComponent<Text>()->text = "title";
  GameObject& ok = engine.activeScene().createObject("ok");
  ok.addComponent<Button>();
  panel.addComponent<Image>();  // added last, listed with its older object
  panel.addComponent<Text>()->text = "subtitle";

  std::vector<std::string> kinds;
  for (Widget* widget : engine.findAll<Widget>())
    kinds.push_back(widget->gameObject().name() + ":" + std::string(widget->typeName()));
  EXPECT_EQ(kinds, (std::vector<std::string>{"panel:Text", "panel:Image", "panel:Text", "ok:Button"}));
  // Searching by the base type and by Text leads to the same component, the panel's title, as it
  // is the first on the oldest object.
  EXPECT_EQ(engine.findFirst<Widget>(), engine.findFirst<Text>());
  EXPECT_EQ(engine.findFirst<Button>(), ok.getComponent<Button>());
  std::vector<std::string> texts;
  for (Text* text : engine.findAll<Text>()) texts.push_back(text->text);
  EXPECT_EQ(texts, (std::vector<std::string>{"title", "subtitle"}));
}

// A search by a base type remembers which types match; types that appear later, or whose every component
// went before the first search that could have asked about them, must still be found when they come.
TEST(FindTest, ByABaseTypeWhenTypesComeAndGoBetweenSearches) {
  Engine engine;
  GameObject& label = engine.activeScene().createObject("label");
  label.addComponent<Text>();
  // This first search matters: it makes the engine settle which of the types known so far are
  // widgets, before Image has appeared.
  ASSERT_EQ(engine.findAll<Widget>().size(), 1u);
  // The Image comes and goes with no search in between, and runFrame carries out its destruction.
  // The engine thus knows the type but has no component of it when the next search runs.
  engine.destroy(*engine.activeScene().createObject("gone").addComponent<Image>());
  engine.runFrame();
  EXPECT_EQ(engine.findAll<Widget>().size(), 1u);

  GameObject& picture = engine.activeScene().createObject("picture");
  // Image returns after a search that found none of it, and Button is new to this engine; both
  // must be recognised as widgets.
  picture.addComponent<Image>();
  picture.addComponent<Button>();
  std::vector<std::string> names;
  for (Widget* widget : engine.findAll<Widget>()) names.push_back(widget->gameObject().name());
  // The picture is named twice because the search lists components, not objects.
  EXPECT_EQ(names, (std::vector<std::string>{"label", "picture", "picture"}));
  EXPECT_EQ(engine.findFirst<Button>(), picture.getComponent<Button>());
}

}  // namespace
}  // namespace platform
