#include <SDL2/SDL.h>

#include <cmath>

#include "DesktopFixture.h"
#include "platform/backend/desktop/HudOverlay.h"
#include "platform/backend/desktop/MinimapRenderer.h"
#include "platform/backend/desktop/WorldView.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitLookController.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/Widgets.h"

namespace {

using platform::Color;
using platform::desktop::Picture;

class FightViewTest : public testing_support::DesktopFixture {
 protected:
  explicit FightViewTest(double framesPerSecond = 60) : DesktopFixture(framesPerSecond) {}

  void startFight() {
    run("pref set TotalGernades int 3\npref set SelectedEnvironment int 0\npref set 0Level_Num int 1\n"
        "pref set 0Complete_Level int 2\nload Chapter_1\nframes 3\nkit ai off\nwait 1\nclick #OkButton\nwait "
        "1\n");
    frontEnd->attach(false);  // every frame drawn, as in play: hits are seen in the step they land
  }

  platform::kit::ShooterKit& kit() { return game.engine.service<platform::kit::ShooterKit>(); }

  static int pixelsChanged(const Picture& a, const Picture& b, const platform::Rect& rect) {
    int count = 0;
    for (float y = rect.y; y < rect.y + rect.height; y += 3)
      for (float x = rect.x; x < rect.x + rect.width; x += 3)
        count += near(pixel(a, {x, y}), pixel(b, {x, y}), 0.05f) ? 0 : 1;
    return count;
  }
};

TEST_F(FightViewTest, TheCrosshairAndTheWeaponInHandAreDrawnWhileArmed) {
  startFight();
  const platform::kit::KitWeapon* weapon = kit().player()->inventory->current.get();
  ASSERT_NE(weapon, nullptr);
  const Picture armed = frontEnd->capture();
  // The crosshair's right arm, white whatever lies behind it, as far out as the weapon's spread says.
  const float gap = platform::desktop::HudOverlay::gapFor(
      weapon->tuning().spreadDegrees, platform::desktop::WorldView::of(game.engine)->fieldOfView);
  const Color arm = pixel(armed, {960 + gap + 10, 540});
  EXPECT_GT(std::min({arm.r, arm.g, arm.b}), 0.85f) << arm.r << ' ' << arm.g << ' ' << arm.b;

  const_cast<platform::kit::KitWeapon*>(weapon)->haveWeapon = false;
  const Picture unarmed = frontEnd->capture();
  const_cast<platform::kit::KitWeapon*>(weapon)->haveWeapon = true;
  // The weapon is held low on the right, and goes with the crosshair when there is none.
  EXPECT_GT(pixelsChanged(armed, unarmed, {1150, 650, 770, 430}), 1000);
  EXPECT_LT(pixelsChanged(armed, unarmed, {0, 650, 700, 430}), 20);
  EXPECT_FALSE(near(pixel(unarmed, {960 + gap + 10, 540}), arm, 0.1f));
}

TEST_F(FightViewTest, TheRoundsAreReadOutOnceAndClearOfTheMinimap) {
  startFight();
  platform::GameObject* label = game.engine.findObject(platform::desktop::HudOverlay::kWeaponLabel);
  ASSERT_NE(label, nullptr);
  const platform::Rect line = label->getComponent<platform::Text>()->rect;
  const Picture withLabel = frontEnd->capture();
  label->setActive(false);
  const Picture withoutLabel = frontEnd->capture();
  label->setActive(true);
  // The overlay writes the rounds under the minimap only where the scene's HUD does not.
  using platform::desktop::MinimapRenderer;
  const platform::Rect own{MinimapRenderer::kArea.x, MinimapRenderer::kArea.y + MinimapRenderer::kArea.height,
                           MinimapRenderer::kArea.width, 80};
  EXPECT_GT(pixelsChanged(withLabel, withoutLabel, own), 100);
  const platform::Rect overlap = platform::intersect(line, MinimapRenderer::kArea);
  EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0) << "the minimap covers the label";
  // A dark plate round the label's text, so it reads on a bright sky.
  const glm::vec2 besideText{line.x + line.width + 4, line.y + line.height / 2};
  const auto brightness = [](const Color& c) { return c.r + c.g + c.b; };
  EXPECT_LT(brightness(pixel(withLabel, besideText)), brightness(pixel(withoutLabel, besideText)) - 0.6f);
}

TEST_F(FightViewTest, ASoldiersHeadIsDrawnWhereTheKitTestsHeadHits) {
  startFight();
  platform::kit::World& world = kit().world();
  const platform::kit::AgentId enemyId = kit().enemies().front()->agentId();
  const platform::kit::Agent* player = world.findAgent(kit().player()->agentId());
  ASSERT_NE(player, nullptr);
  // Ahead and to the right, clear of the crosshair at the screen's centre.
  const platform::kit::KitLookController& look = *kit().player()->look;
  world.setFeet(enemyId, player->feet + look.flatForward() * 4.0f + look.flatRight() * 1.0f);
  run("frames 2\n");
  const platform::kit::Agent* enemy = world.findAgent(enemyId);
  const auto view = platform::desktop::WorldView::of(game.engine);
  ASSERT_TRUE(enemy && view);
  const glm::vec3 head = enemy->headCenter();
  const float r = enemy->desc.headRadius;
  const Picture shown = frontEnd->capture();
  world.setFeet(enemyId, enemy->feet + glm::vec3(0, -50, 0));
  const Picture gone = frontEnd->capture();
  // Drawn across the hit sphere's middle, nothing of the soldier above its top or beside it.
  const struct {
    glm::vec3 point;
    bool drawn;
  } cases[] = {
      {head, true}, {head + glm::vec3(0, 0.6f * r, 0), true}, {head + glm::vec3(0, 2.5f * r, 0), false}};
  for (const auto& c : cases) {
    const auto at = view->toCanvas(c.point);
    ASSERT_TRUE(at);
    EXPECT_EQ(!near(pixel(shown, *at), pixel(gone, *at), 0.03f), c.drawn) << c.point.y - head.y;
  }
}

TEST_F(FightViewTest, AHitMarkerShowsWhetherTheRoundHitTheBodyTheHeadOrKilled) {
  startFight();
  const platform::kit::AgentId me = kit().player()->agentId();
  const platform::kit::AgentId enemy = kit().enemies().front()->agentId();
  struct Case {
    const char* name;
    float damage;
    bool headshot;
    bool (*looks)(const Color&);
  };
  // The kill comes last: the enemy is gone after it.
  const Case cases[] = {
      {"body", 1, false,
       [](const Color& c) {
         return std::min({c.r, c.g, c.b}) > 0.8f;
       }},
      {"head", 1, true, [](const Color& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.35f; }},
      {"kill", 1e6f, false, [](const Color& c) { return c.r > 0.8f && c.g < 0.4f && c.b < 0.4f; }},
  };
  const glm::vec2 onMarker = glm::vec2(960, 540) + glm::vec2(1, 1) * (35 / std::sqrt(2.0f));
  for (const Case& c : cases) {
    run("wait 1\n");  // the previous marker fades
    kit().world().applyDamage(enemy, c.damage, me, c.headshot);
    run("wait 0.05\n");
    const Color seen = pixel(frontEnd->capture(), onMarker);
    EXPECT_TRUE(c.looks(seen)) << c.name << ": " << seen.r << ' ' << seen.g << ' ' << seen.b;
  }
}

/// A slow machine's frames: five fixed steps in each.
class SlowFightViewTest : public FightViewTest {
 protected:
  SlowFightViewTest() : FightViewTest(10) {}
};

TEST_F(SlowFightViewTest, AGrenadesBlastIsSeenWhicheverStepOfItsFrameItCameIn) {
  startFight();
  const Picture before = frontEnd->capture();
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = SDLK_g;
    SDL_PushEvent(&event);
    run("frames 1\n");
  }
  // Through the fuse and the fireball, frame by frame: the most fire seen ahead in one of them.
  int most = 0;
  for (int frame = 0; frame < 40; ++frame) {
    run("frames 1\n");
    const Picture shown = frontEnd->capture();
    int fire = 0;
    for (float y = 300; y < 800; y += 4)
      for (float x = 560; x < 1360; x += 4) {
        const Color c = pixel(shown, {x, y});
        fire += c.r > 0.7f && c.r - c.b > 0.35f && !near(c, pixel(before, {x, y}), 0.1f) ? 1 : 0;
      }
    most = std::max(most, fire);
  }
  EXPECT_GT(most, 300) << most;
}

}  // namespace
