/*
 * Loads the shipped main menu scene and checks both its behaviour and its data. Most tests call
 * `load()`, act on the controller it returns or on components found in the scene, run a frame
 * where the change needs one, and look at panels, preferences or the trace. The layout tests walk
 * the object tree and compare widget rectangles. Static flags steer the menu and outlive a game,
 * so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/TopBarGameplay.h"
#include "frontend/selection/ItemSelectionManager.h"
#include "frontend/selection/NewLevelSelection.h"
#include "frontend/selection/TeamSelection.h"
#include "gameplay/player/GameStat.h"
#include "platform/core/GameObject.h"
#include "platform/device/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "profile/ProfileKeys.h"
#include "profile/ShippedGame.h"
#include "support/TraceLines.h"

namespace {

using testing_support::ShippedGame;

class MenuScene : public ::testing::Test {
 protected:
  // Both are statics: left set, they would make the next test's menu open on another page or keep
  // its cameras off.
  void TearDown() override {
    GameStat::DummyVar = 0;
    MainMenuController::CamsAreoff = false;
  }

  // Loads the menu and runs one frame, so that scripts have started before a test looks. The load
  // is checked with EXPECT because GoogleTest's ASSERT macros work only in functions returning
  // void.
  MainMenuController& load() {
    EXPECT_EQ(game.engine.loadSceneNow("MainMenu"), "");
    game.engine.runFrame();
    return *MainMenuController::Instance();
  }

  ShippedGame game;
};

// Visits the object first, then its children, depth first. It never asks whether an object is
// active, so closed panels are visited too.
void forEachObject(platform::GameObject& object, const std::function<void(platform::GameObject&)>& visit) {
  visit(object);
  for (const auto& child : object.children()) forEachObject(*child, visit);
}

TEST_F(MenuScene, ComingBackFromALevelToTheListOpensTheLevelListInsteadOfTheMainPage) {
  // Has to be set before `load()`, since the menu picks its opening page while it starts.
  GameStat::DummyVar = 1;
  MainMenuController& menu = load();
  EXPECT_TRUE(menu.LevelSelectionPanel->activeSelf());
  EXPECT_FALSE(menu.ItemSelectionPanel->activeSelf());
  EXPECT_FALSE(menu.MainMenuPanel->activeSelf());
}

TEST_F(MenuScene, ANormalEntryShowsTheMainPage) {
  MainMenuController& menu = load();
  EXPECT_TRUE(menu.MainMenuPanel->activeSelf());
  EXPECT_FALSE(menu.LevelSelectionPanel->activeSelf());
}

TEST_F(MenuScene, AQualityButtonWhitensItsImageGraysTheOthersAndStoresOneMoreThanTheEngineLevel) {
  MainMenuController& menu = load();
  // Opened first so that the last check proves the choice closes the panel.
  menu.graphicsQualityPanel->setActive(true);
  menu.SetMediumQuality();
  const platform::Color white{1, 1, 1, 1};
  const platform::Color gray{0.5f, 0.5f, 0.5f, 1};
  EXPECT_EQ(menu.mediumQualityImage->color, white);
  EXPECT_EQ(menu.lowQualityImage->color, gray);
  EXPECT_EQ(menu.highQualityImage->color, gray);
  EXPECT_EQ(game.engine.quality().level(), 1);
  // Medium is engine level 1 and is stored as 2, so whoever reads this key has to take one off.
  EXPECT_EQ(platform::PreferenceStore::current().GetInt(std::string(ProfileKeys::kQualityLevel)), 2);
  EXPECT_FALSE(menu.graphicsQualityPanel->activeSelf());
}

TEST_F(MenuScene, EveryWidgetLiesOnTheCanvas) {
  load();
  int widgets = 0;
  const auto check = [&](platform::GameObject& object) {
    for (const auto& component : object.components()) {
      const auto* widget = dynamic_cast<const platform::Widget*>(component.get());
      if (!widget) continue;
      ++widgets;
      // The canvas is 1920 x 1080 and its edges count as inside: x 1820 with width 100 ends at
      // 1920 and passes.
      const platform::Rect& r = widget->rect;
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1920 && r.y + r.height <= 1080)
          << object.path() << " at " << r.x << ", " << r.y << " size " << r.width << " x " << r.height;
    }
  };
  for (const auto& root : game.engine.activeScene().roots()) forEachObject(*root, check);
  // Guards the walk itself: with no widgets found, the checks above would pass without testing
  // anything.
  EXPECT_GT(widgets, 300);
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one from 0 to 100
// and one starting at 100 share no area.
bool overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Climbs from the object to its root. An object counts as within itself, because the climb starts
// there.
bool within(const platform::GameObject& object, const platform::GameObject& ancestor) {
  for (const platform::GameObject* at = &object; at; at = at->parent())
    if (at == &ancestor) return true;
  return false;
}

// A screen's Back button is always shown: drawn over a label it hides it and takes the taps meant for
// what the label names.
TEST_F(MenuScene, NoScreensBackButtonCoversOneOfItsLabels) {
  load();
  for (const char* back : {"TeamBackBtn", "WeaponBackBtn", "LevelBackBtn"}) {
    const platform::GameObject* button = game.engine.findObject(back);
    ASSERT_NE(button, nullptr) << back;
    const platform::Rect& covered = button->getComponent<platform::Button>()->rect;
    // Starts at the button's parent, so labels of other screens, which may use the same place, are
    // not compared.
    forEachObject(*button->parent(), [&](platform::GameObject& object) {
      const auto* label = object.getComponent<platform::Text>();
      // The button's own caption lies on it by design and is left out, as are labels that have no
      // text at this point.
      if (label && !label->text.empty() && !within(object, *button)) {
        EXPECT_FALSE(overlap(covered, label->rect)) << back << " covers " << object.path();
      }
    });
  }
}

TEST_F(MenuScene, TheWeaponsAreTheSeventeenOfTheKeyTableWithPricesGrowingWithStrength) {
  load();
  const ItemSelectionManager* weapons = game.engine.findFirst<ItemSelectionManager>();
  ASSERT_NE(weapons, nullptr);
  ASSERT_EQ(weapons->itemsList.size(), 17u);
  // Below zero so that the first weapon may be free; from then on each price must be strictly
  // higher than the one before.
  int lastPrice = -1;
  for (int i = 0; i < 17; ++i) {
    const ItemAttributes& item = *weapons->itemsList[static_cast<std::size_t>(i)];
    // Weapon keys count from 1 and `itemIndex` from 0: the first entry has `weaponKey(1)` and
    // index 0.
    EXPECT_EQ(item.itemName, ProfileKeys::weaponKey(i + 1));
    EXPECT_EQ(item.itemIndex, i);
    EXPECT_GT(item.itemPrice, lastPrice) << item.itemName;
    lastPrice = item.itemPrice;
  }
  EXPECT_EQ(weapons->ItemDescriptions.size(), 17u);
  // The descriptions and these five value lists must stay as long as the weapon list, so a new
  // weapon needs an entry in each.
  for (const auto* values : {&weapons->damageValue, &weapons->accuracyValue, &weapons->rangeValue,
                             &weapons->fireRateValue, &weapons->mobilityValue})
    EXPECT_EQ(values->size(), 17u);
}

TEST_F(MenuScene, SixEnvironmentsOpenOneAfterAnother) {
  load();
  const NewLevelSelection* levels = game.engine.findFirst<NewLevelSelection>();
  ASSERT_NE(levels, nullptr);
  ASSERT_EQ(levels->levelsToPlayToUnlockNewEnvironment.size(), 6u);
  // Begins by comparing entry 2 with entry 1, so nothing is demanded of entry 0 against entry 1.
  for (std::size_t e = 2; e < 6; ++e)
    EXPECT_GT(levels->levelsToPlayToUnlockNewEnvironment[e],
              levels->levelsToPlayToUnlockNewEnvironment[e - 1]);
  EXPECT_EQ(levels->EnvironmentTexts.size(), 6u);
  EXPECT_EQ(levels->MapLevelBoxes.size(), 6u);
  EXPECT_EQ(levels->LevelButtons.size(), 10u);
}

TEST_F(MenuScene, TheFirstTeamMateIsFreeAndTheOthersAreForSale) {
  load();
  const TeamSelection* team = game.engine.findFirst<TeamSelection>();
  ASSERT_NE(team, nullptr);
  ASSERT_EQ(team->itemsList.size(), 3u);
  EXPECT_EQ(team->itemsList[0]->memberName, "Phoniex");
  EXPECT_EQ(team->itemsList[0]->memberPrice, 0);
  EXPECT_GT(team->itemsList[1]->memberPrice, 0);
  // Prices must rise along the list, so the order of the team mates matters as well as their
  // number.
  EXPECT_GT(team->itemsList[2]->memberPrice, team->itemsList[1]->memberPrice);
}

TEST_F(MenuScene, AfterTheExitDialogTheCamerasComeBackUnlessTheSettingsPanelHoldsThemOff) {
  MainMenuController& menu = load();
  // The first of the other cameras stands for the rest; it is taken before the dialog opens and
  // kept for each check below.
  platform::GameObject& backdrop = menu.otherCams.front()->gameObject();
  menu.OnExitBtnClick();
  game.engine.runFrame();
  EXPECT_FALSE(backdrop.activeSelf());
  // Set before the dialog closes, so that closing it alone must not bring the cameras back.
  MainMenuController::CamsAreoff = true;
  menu.OnAllNoButtonClick(menu.ExitPanel);
  game.engine.runFrame();
  EXPECT_FALSE(backdrop.activeSelf());
  // Clearing the flag is enough: the next frame switches the camera on with no further click.
  MainMenuController::CamsAreoff = false;
  game.engine.runFrame();
  EXPECT_TRUE(backdrop.activeSelf());
}

TEST_F(MenuScene, TheTopBarsMoreGamesButtonOpensTheMenusDialog) {
  MainMenuController& menu = load();
  // Fatal, because the next line calls through this pointer.
  ASSERT_NE(TopBarGameplay::Instance(), nullptr);
  TopBarGameplay::Instance()->OpenMoreGames();
  EXPECT_TRUE(menu.MoreGamesPanel->activeSelf());
}

TEST_F(MenuScene, TheBackKeyIsLeftToTheTeamScreenWhileItIsOpen) {
  MainMenuController& menu = load();
  menu.GoToTeamSelection();
  // The key is queued and acted on in the next frame, so each press is followed by one.
  game.engine.input().queueBackKey();
  game.engine.runFrame();
  EXPECT_FALSE(menu.ExitPanel->activeSelf());
  // The same key opens the exit dialog once the team screen is closed, which shows that the first
  // press was ignored because of that screen.
  menu.BackFromTeamSelection();
  game.engine.input().queueBackKey();
  game.engine.runFrame();
  EXPECT_TRUE(menu.ExitPanel->activeSelf());
}

TEST_F(MenuScene, AStoredEnvironmentWithoutAChapterLoadsTheFirstWithAWarning) {
  load();
  // The menu has six environments, so 9 is out of range. It is stored after the menu has loaded
  // and before `LoadScene` reads it.
  platform::PreferenceStore::current().SetInt(std::string(ProfileKeys::kSelectedEnvironment), 9);
  MainMenuController::Instance()->LoadScene();
  game.engine.runFrame();
  EXPECT_EQ(game.engine.activeScene().name(), "Chapter_1");
  // Compares the complete list of warnings, so a second one from anywhere in this run would fail
  // the test too.
  EXPECT_EQ(testing_support::traceLines(game.engine.trace(), "warn"),
            std::vector<std::string>{"warn: SelectedEnvironment 9 has no chapter: Chapter_1 loads"});
}

}  // namespace
