#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/Probe.h"

namespace platform {
namespace {

using testing_support::Probe;
using testing_support::Quiet;

TEST(FindTest, ByTagAndByTypeSurvivorsFirstThenTheActiveSceneInCreationOrderLiveOnly) {
  Engine engine;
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
  engine.dontDestroyOnLoad(survivor);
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
  engine.destroy(*survivor.getComponent<Quiet>());
  EXPECT_TRUE(engine.findAll<Quiet>().empty()) << "a component marked for destruction is not found";
}

}  // namespace
}  // namespace platform
