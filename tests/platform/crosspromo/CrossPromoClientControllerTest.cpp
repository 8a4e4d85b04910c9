/*
 * Loads a small promo scene from a scratch directory and checks the controller that shows, hides
 * and opens a cross-promotion icon. The tests reach the controller through its static Instance,
 * then look at the icon's active state or at the lines in the engine's trace. Types have to be
 * registered and the scene file written before the scene is loaded, which is the order SetUp
 * keeps.
 */
#include <gtest/gtest.h>

#include "platform/EngineTypes.h"
#include "platform/StandInTypes.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/crosspromo/CrossPromoClientController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"
#include "support/TempDir.h"
#include "support/TraceLines.h"

namespace platform {
namespace {

using testing_support::traceLines;
using Strings = std::vector<std::string>;

// The icon field is a path through object names, parent first. The child starts inactive, so
// finding it active shows that ShowIcons did it.
constexpr const char* kPromoScene = R"({"objects": [
  {"name": "Promo", "components": [{"type": "CrossPromoClientController",
    "fields": {"icon": "Promo/Icon", "storeUrl": "market://details?id=com.example.other"}}],
   "children": [{"name": "Icon", "active": false, "components": [{"type": "Button"}]}]}
]})";

class CrossPromoClientControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerEngineTypes();
    registerStandInTypes();
    scratch.write("scenes/Promo.json", kPromoScene);
    engine.registerScene("Promo", 0);
    ASSERT_EQ(engine.loadSceneNow("Promo"), "");
  }
  // Finds the icon while it is inactive too, as the check after HideIcons needs.
  GameObject& icon() { return *engine.findObject("Icon"); }

  static EngineSettings settingsFor(const testing_support::TempDir& dir) {
    EngineSettings settings;
    settings.assets = Assets(dir.path());
    return settings;
  }

  testing_support::TempDir scratch;
  // Declared after scratch because members are built in order and settingsFor reads the
  // directory's path. On teardown the engine goes first, while the directory object is still
  // there.
  Engine engine{settingsFor(scratch)};
};

TEST_F(CrossPromoClientControllerTest, ShowAndHideTheIconPerScreen) {
  ASSERT_TRUE(CrossPromoClientController::Instance);
  CrossPromoClientController::Instance->ShowIcons("ItemSelection");
  EXPECT_TRUE(icon().activeInHierarchy());
  CrossPromoClientController::Instance->HideIcons();
  EXPECT_FALSE(icon().activeInHierarchy());
  EXPECT_EQ(traceLines(engine.trace(), "crosspromo"),
            (Strings{"crosspromo: icons shown ItemSelection", "crosspromo: icons hidden"}));
}

TEST_F(CrossPromoClientControllerTest, PressingTheIconOpensTheAuthoredStorePage) {
  CrossPromoClientController::Instance->ShowIcons("MainMenu");
  ASSERT_TRUE(icon().getComponent<Button>()->press());
  EXPECT_EQ(traceLines(engine.trace(), "url"), Strings{"url: market://details?id=com.example.other"});
}

TEST_F(CrossPromoClientControllerTest, LastCreatedControllerIsTheInstance) {
  GameObject& other = engine.activeScene().createObject("Other");
  auto* later = other.addComponent<CrossPromoClientController>();
  EXPECT_EQ(CrossPromoClientController::Instance.get(), later);
  EXPECT_EQ(later->storeUrl, CrossPromoClientController::kDefaultStoreUrl);
  engine.destroy(other);
  engine.runFrame();
  // Instance does not fall back to the controller from the scene, although that one was not
  // destroyed.
  EXPECT_FALSE(CrossPromoClientController::Instance) << "a destroyed controller is no instance";
}

}  // namespace
}  // namespace platform
