/*
 * Exercises the kit's events and contact hooks in a running rig: triggers, collisions, hits,
 * deaths, pickups, and objects that are moved from outside. Most tests follow one pattern: build
 * the actors, subscribe to rig.kit.events() or add a ContactProbe, cause something, let time pass
 * with rig.seconds, then compare what was recorded. Probes write into a list reached through the
 * global journal, while event handlers write into locals of the test. Several tests turn the AI
 * off, so NPCs do nothing of their own accord that could blur the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>

#include "platform/kit/KitFootstep.h"
#include "platform/kit/KitHealthPickup.h"
#include "platform/kit/KitRig.h"
#include "platform/kit/KitTrigger.h"
#include "platform/kit/KitWeaponPickup.h"
#include "platform/render/Animator.h"

namespace platform::kit::testing {
namespace {

// Where probes write. Probes are made by addComponent and are handed no list, so the pointer is
// global; it must be set before any contact can happen, since note uses it without a check.
std::vector<std::string>* journal = nullptr;

/// Records the contact hooks its object receives.
class ContactProbe : public Component {
  SF_COMPONENT(ContactProbe)

 public:
  static void reflect(TypeBuilder<ContactProbe>&) {}
  void onTriggerEnter(GameObject& other) override { note("enter", other); }
  void onTriggerStay(GameObject& other) override { note("stay", other); }
  void onTriggerExit(GameObject& other) override { note("exit", other); }
  void onCollisionEnter(GameObject& other) override { note("collide", other); }

 private:
  void note(const char* what, GameObject& other) {
    // The receiver comes first: "Zone:enter:Player" is the zone being told of the player,
    // "Player:enter:Zone" the other way round.
    journal->push_back(gameObject().name() + ":" + what + ":" + other.name());
  }
};

// The list is declared before the rig and so outlives it, members being destroyed in reverse
// order. Each test gets a fresh list and a fresh rig.
struct EventsTest : ::testing::Test {
  std::vector<std::string> lines;
  KitRig rig;
  void SetUp() override { journal = &lines; }
  void TearDown() override { journal = nullptr; }
  int count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

TEST_F(EventsTest, ATriggerReportsEnterStayAndExitOnceEachToBothObjects) {
  KitPlayer& player = rig.player({0, 0, 0});
  player.gameObject().addComponent<ContactProbe>();
  GameObject& zone = rig.make("Zone", {0, 1, 5});
  zone.setTag("Checkpoint");
  // Size is the full extent, so around the centre (0, 1, 5) the box spans z 4 to 6 and y 0 to 2.
  // The player starts at z 0, outside it.
  zone.addComponent<KitTrigger>()->size = {2, 2, 2};
  zone.addComponent<ContactProbe>();
  zone.setActive(true);
  rig.seconds(0.2);
  EXPECT_EQ(count("Zone:enter:Player"), 0);
  // setFeet puts the body straight into the zone without walking it there.
  rig.kit.world().setFeet(player.agentId(), {0, 0, 5});
  rig.seconds(0.2);
  EXPECT_EQ(count("Zone:enter:Player"), 1);
  EXPECT_EQ(count("Player:enter:Zone"), 1);
  // Only a lower bound, because stay repeats for as long as the contact lasts, unlike enter and
  // exit.
  EXPECT_GE(count("Zone:stay:Player"), 5);
  rig.kit.world().setFeet(player.agentId(), {0, 0, 10});
  rig.seconds(0.2);
  EXPECT_EQ(count("Zone:exit:Player"), 1);
  EXPECT_EQ(count("Player:exit:Zone"), 1);
  EXPECT_EQ(count("Zone:enter:Player"), 1);
}

TEST_F(EventsTest, WalkingIntoACrateIsOneCollisionOnBothObjects) {
  KitPlayer& player = rig.player();
  player.gameObject().addComponent<ContactProbe>();
  // Centred at 0.6 with a height of 1.2, the crate rests on y 0 and its near face is at z 3 - 0.6
  // = 2.4, the bound checked at the end.
  GameObject& crate = rig.wall("Crate", {0, 0.6f, 3}, {1.2f, 1.2f, 1.2f});
  crate.addComponent<ContactProbe>();
  player.SetStick(0, 1);
  // Long enough for the player to reach the crate and keep pushing; the lasting contact must still
  // count as one collision.
  rig.seconds(1.5);
  EXPECT_EQ(count("Player:collide:Crate"), 1);
  EXPECT_EQ(count("Crate:collide:Player"), 1);
  EXPECT_LT(rig.agent(player).feet.z, 3.0f - 0.6f) << "the crate stops the player";
}

TEST_F(EventsTest, HitsCarryTheHitPointsBeforeAndADeathLeavesTheRegistry) {
  KitPlayer& player = rig.player();
  KitNpc& enemy = rig.npc("Enemy", {0, 0, 10}, 180, 2);
  rig.kit.setAiEnabled(false);
  std::vector<KitHit> hits;
  std::vector<std::string> order;
  rig.kit.events().hit.subscribe([&](const KitHit& hit) { hits.push_back(hit); });
  rig.kit.events().died.subscribe(
      [&](const KitDeath& death) { order.push_back("died:" + death.agent->name()); });
  rig.kit.events().leftRegistry.subscribe(
      [&](GameObject* const& npc) { order.push_back("left:" + npc->name()); });
  rig.kit.damage(enemy.agentId(), 30, player.agentId());
  rig.seconds(0.05);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].target, &enemy.gameObject());
  EXPECT_EQ(hits[0].source, &player.gameObject());
  // The event carries the points from before the hit: 100 here, leaving 100 - 30 = 70, which is
  // then what the second hit reports.
  EXPECT_FLOAT_EQ(hits[0].hitPointsBefore, 100.0f);
  EXPECT_FLOAT_EQ(enemy.damage()->hitPoints, 70.0f);
  // The last argument marks the hit as a headshot, which the event must pass on.
  rig.kit.damage(enemy.agentId(), 500, player.agentId(), true);
  rig.seconds(0.05);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_FLOAT_EQ(hits[1].hitPointsBefore, 70.0f);
  EXPECT_TRUE(hits[1].headshot);
  EXPECT_EQ(order, (std::vector<std::string>{"left:Enemy", "died:Enemy"})) << "the registry first";
  EXPECT_TRUE(enemy.damage()->dead);
  EXPECT_TRUE(enemy.gameObject().activeInHierarchy()) << "a ragdoll death leaves the NPC's own object";
}

TEST_F(EventsTest, ADeathIsReportedOnceTheRegistryNoLongerHoldsTheDead) {
  KitPlayer& player = rig.player();
  KitNpc& first = rig.npc("First", {-2, 0, 10}, 180, 2);
  rig.npc("Second", {2, 0, 10}, 180, 2);
  rig.kit.setAiEnabled(false);
  std::vector<std::size_t> aliveAtDeath;
  // Starts as true so that the test fails if the handler never runs.
  bool deadStillListed = true;
  rig.kit.events().died.subscribe([&](const KitDeath& death) {
    // Read inside the handler, because what counts is the registry at the moment of the report: of
    // two enemies, one must be left.
    aliveAtDeath.push_back(rig.kit.enemies().size());
    deadStillListed = std::any_of(rig.kit.enemies().begin(), rig.kit.enemies().end(),
                                  [&](const KitNpc* npc) { return &npc->gameObject() == death.agent; });
  });
  rig.seconds(0.05);
  rig.kit.damage(first.agentId(), 500, player.agentId());
  rig.seconds(0.05);
  EXPECT_EQ(aliveAtDeath, (std::vector<std::size_t>{1}));
  EXPECT_FALSE(deadStillListed);
}

// One way of getting a trigger to the player; what names the case in failure messages.
struct TriggerMove {
  const char* what;
  std::function<void(GameObject& zone, KitRig& rig)> move;  // brings the zone from z 20 to the player
};

TEST(KitTriggerFollowTest, ATriggerIsWhereItsObjectIsHoweverItGotThere) {
  const glm::vec3 player{0, 1, 0};
  const TriggerMove moves[] = {
      {"moved while active", [&](GameObject& zone, KitRig&) { zone.transform().setPosition(player); }},
      {"moved while inactive",
       [&](GameObject& zone, KitRig&) {
         zone.setActive(false);
         zone.transform().setPosition(player);
         zone.setActive(true);
       }},
      {"reused from a pool, then placed",
       [&](GameObject& zone, KitRig& rig) {
         // Switched on again at its old place and moved only afterwards, so the volume must follow
         // a move made after activation too.
         zone.setActive(false);
         rig.seconds(0.1);
         zone.setActive(true);
         zone.transform().setPosition(player);
       }},
      {"carried by its parent",
       [&](GameObject& zone, KitRig& rig) {
         GameObject& carrier = rig.make("Carrier", {0, 0, 20});
         carrier.setActive(true);
         // With true the zone keeps its place in the world: at (0, 1, 20) under a carrier at (0,
         // 0, 20) its offset is (0, 1, 0). Moving the carrier to the origin then brings it to (0,
         // 1, 0), right at the player.
         zone.setParent(&carrier, true);
         carrier.transform().setPosition({0, 0, 0});
       }},
  };
  for (const TriggerMove& move : moves) {
    std::vector<std::string> lines;
    // Each case has its own list, declared before the rig so that it outlives it, and the journal
    // is pointed at it before any probe exists.
    journal = &lines;
    KitRig rig;
    rig.player({0, 0, 0});
    GameObject& zone = rig.make("Zone", {0, 1, 20});
    zone.addComponent<KitTrigger>()->size = {2, 2, 2};
    zone.addComponent<ContactProbe>();
    zone.setActive(true);
    rig.seconds(0.1);
    move.move(zone, rig);
    rig.seconds(0.1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Zone:enter:Player"), 1) << move.what;
    const Trigger* volume = rig.kit.world().findTrigger(zone.getComponent<KitTrigger>()->triggerId());
    ASSERT_NE(volume, nullptr) << move.what;
    // Half the size of 2 beyond the new centre at z 0 gives 1; at the old place it would be 21.
    EXPECT_NEAR(volume->box.max.z, 1.0f, 1e-4f) << move.what;
    journal = nullptr;
  }
}

TEST_F(EventsTest, ATriggerTakesUpItsObjectsNewTag) {
  GameObject& goal = rig.make("Goal", {0, 1, 20});
  goal.setTag("FinalDestination");
  auto* trigger = goal.addComponent<KitTrigger>();
  goal.setActive(true);
  rig.seconds(0.05);
  // The world's trigger holds a tag of its own, so a change on the object has to be carried over
  // while time runs.
  goal.setTag("Untagged");
  rig.seconds(0.05);
  EXPECT_EQ(rig.kit.world().findTrigger(trigger->triggerId())->tag, "Untagged");
}

TEST_F(EventsTest, MovingABodysObjectMovesItsBody) {
  KitPlayer& player = rig.player({0, 0, 0});
  KitNpc& npc = rig.npc("Guard", {0, 0, 10}, 180, 2);
  rig.kit.setAiEnabled(false);
  rig.seconds(0.1);
  // Only the object's transform is set; the body has to follow in the time run next. Object and
  // body are both checked, since a body that stayed behind could pull the object back.
  player.gameObject().transform().setPosition({5, 0, 5});
  npc.gameObject().transform().setPosition({-5, 0, 12});
  rig.seconds(0.1);
  EXPECT_NEAR(glm::distance(rig.agent(player).feet, glm::vec3(5, 0, 5)), 0.0f, 0.05f);
  EXPECT_NEAR(glm::distance(player.transform().position(), glm::vec3(5, 0, 5)), 0.0f, 0.05f)
      << "the object stays where it was put";
  EXPECT_NEAR(glm::distance(rig.agent(npc).feet, glm::vec3(-5, 0, 12)), 0.0f, 0.05f);
}

TEST_F(EventsTest, PlacingThePlayerMovesObjectAndBodyAtOnce) {
  KitPlayer& player = rig.player({0, 0, 0});
  rig.seconds(0.1);
  player.placeAt({-3, 0, 2});
  // No time passes between placeAt and these checks, and the comparison is exact: both positions
  // must be set within the call.
  EXPECT_EQ(rig.agent(player).feet, glm::vec3(-3, 0, 2));
  EXPECT_EQ(player.transform().position(), glm::vec3(-3, 0, 2));
}

// Mixes handlers for one object with a handler for all of them. When Second dies, the handler for
// First is skipped and the remaining ones run in the order they were subscribed, the general one
// before "second's own".
TEST_F(EventsTest, ADeathNoticeReachesTheHandlersOfTheFallenOnlyInSubscriptionOrder) {
  KitNpc& first = rig.npc("First", {-2, 0, 10}, 180, 2);
  KitNpc& second = rig.npc("Second", {2, 0, 10}, 180, 2);
  rig.kit.setAiEnabled(false);
  std::vector<std::string> heard;
  auto& died = rig.kit.events().died;
  died.subscribeFor(&first.gameObject(), [&](const KitDeath&) { heard.push_back("first's own"); });
  died.subscribe([&](const KitDeath& death) { heard.push_back("everyone's: " + death.agent->name()); });
  const int gone =
      died.subscribeFor(&second.gameObject(), [&](const KitDeath&) { heard.push_back("second's"); });
  died.subscribeFor(&second.gameObject(), [&](const KitDeath&) { heard.push_back("second's own"); });
  // Removes a handler from the middle of the list by the number its subscription returned; the one
  // subscribed after it must keep working.
  died.unsubscribe(gone);
  rig.kit.damage(second.agentId(), 500, {});
  rig.seconds(0.05);
  EXPECT_EQ(heard, (std::vector<std::string>{"everyone's: Second", "second's own"}));
  heard.clear();
  rig.kit.damage(first.agentId(), 500, {});
  rig.seconds(0.05);
  EXPECT_EQ(heard, (std::vector<std::string>{"first's own", "everyone's: First"}));
}

// A ragdoll lies still where it fell for its stay, then leaves the field; a negative stay keeps it.
TEST_F(EventsTest, AFallenBodyLiesStillForItsStayThenIsCleared) {
  struct Case {
    float stay;
    bool clearedAfter;
  };
  for (const Case c : {Case{2.0f, true}, Case{-1.0f, false}}) {
    KitRig fresh;
    KitNpc& enemy = fresh.npc("Enemy", {3, 0, 10}, 180, 2, [&](KitNpc& npc) {
      npc.gameObject().getComponent<KitNpcDamage>()->bodyStay = c.stay;
      npc.gameObject().addComponent<KitFootstep>();
      GameObject& model = fresh.make("Model", {3, 0, 10}, 0.0f, &npc.gameObject());
      model.addComponent<Animator>();
      model.setActive(true);
    });
    // Does not keep the object alive, so it turns false when the body is removed.
    Ref<GameObject> body(enemy.gameObject().shared_from_this());
    fresh.seconds(0.1);
    fresh.kit.damage(enemy.agentId(), 500, {});
    // Still within the 2 s stay. The further second below makes 2.5 s, past its end, while the
    // body with the stay of -1 must remain.
    fresh.seconds(1.5);
    ASSERT_TRUE(body) << c.stay;
    EXPECT_FALSE(body->getComponent<KitFootstep>()->enabled()) << "no steps while dead";
    EXPECT_FALSE(body->children()[0]->getComponent<Animator>()->enabled()) << "nor animation";
    fresh.seconds(1.0);
    EXPECT_EQ(!body, c.clearedAfter) << c.stay;
  }
}

TEST_F(EventsTest, ADeathThatLeavesABodyReplacesTheNpc) {
  KitNpc& enemy = rig.npc("Enemy", {3, 0, 10}, 180, 2, [](KitNpc& npc) {
    auto* hurt = npc.gameObject().getComponent<KitNpcDamage>();
    // Without a ragdoll the NPC's own object is destroyed and a new one is built from bodyPrefab
    // at the place where it fell, hence the x of 3 checked at the end.
    hurt->ragdollDeath = false;
    hurt->bodyPrefab = "Kit/SoldierBody";
  });
  Ref<GameObject> npcObject(enemy.gameObject().shared_from_this());
  rig.kit.damage(enemy.agentId(), 500, {});
  rig.seconds(0.1);
  EXPECT_FALSE(npcObject);
  GameObject* body = rig.engine.findObject("SoldierBody");
  ASSERT_NE(body, nullptr);
  EXPECT_NEAR(body->transform().position().x, 3.0f, 0.01f);
}

TEST_F(EventsTest, ThePlayersDeathIsReportedOnceAndGodModeSparesIt) {
  KitPlayer& player = rig.player();
  int deaths = 0;
  rig.kit.events().playerDied.subscribe([&](GameObject* const&) { ++deaths; });
  rig.kit.setGodMode(true);
  rig.seconds(0.05);
  rig.kit.damage(player.agentId(), 500, {});
  rig.seconds(0.1);
  EXPECT_EQ(player.hitPoints, 100.0f);
  rig.kit.setGodMode(false);
  rig.seconds(0.05);
  rig.kit.damage(player.agentId(), 500, {});
  // A second deadly hit before any time passes: the player must still be reported dead just once.
  rig.kit.damage(player.agentId(), 500, {});
  rig.seconds(0.1);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(player.dead);
}

TEST_F(EventsTest, PickupsHealTheHurtPlayerAndGiveFieldWeapons) {
  KitPlayer& player = rig.player();
  auto* launcher = player.gameObject().addComponent<KitWeapon>();
  launcher->weaponNumber = 17;
  // The launcher is in the inventory from the start; picking up the field weapon of the same
  // number sets haveWeapon on this very component.
  player.inventory->weapons.push_back(
      Ref<KitWeapon>(std::static_pointer_cast<KitWeapon>(launcher->shared_from_this())));
  GameObject& pack = rig.make("Pack", {0, 0.3f, 3});
  pack.addComponent<KitTrigger>()->sphere = true;
  auto* heal = pack.addComponent<KitHealthPickup>();
  heal->amount = 25;
  pack.setActive(true);
  GameObject& gun = rig.make("Gun", {0, 0.3f, 6});
  gun.addComponent<KitTrigger>()->sphere = true;
  gun.addComponent<KitWeaponPickup>()->weaponNumber = 17;
  gun.setActive(true);
  float healed = 0;
  int picked = 0;
  rig.kit.events().healthPickedUp.subscribe([&](const float& amount) { healed += amount; });
  rig.kit.events().fieldWeaponPickedUp.subscribe([&](const int& number) { picked = number; });
  rig.seconds(0.05);
  rig.kit.world().setFeet(player.agentId(), {0, 0, 3});
  rig.seconds(0.2);
  EXPECT_FALSE(heal->taken) << "a full player leaves it lying";
  // The player has not left the pack's trigger, so the pack must notice the need without a new
  // entry: 40 + 25 = 65.
  player.hitPoints = 40;
  rig.seconds(0.2);
  EXPECT_TRUE(heal->taken);
  EXPECT_FLOAT_EQ(player.hitPoints, 65.0f);
  EXPECT_FLOAT_EQ(healed, 25.0f);
  // Moves on to the second pickup, which names its weapon by number; the event passes on that same
  // 17.
  rig.kit.world().setFeet(player.agentId(), {0, 0, 6});
  rig.seconds(0.2);
  EXPECT_EQ(picked, 17);
  EXPECT_TRUE(launcher->haveWeapon);
  EXPECT_TRUE(player.inventory->SelectWeapon(17));
}

}  // namespace
}  // namespace platform::kit::testing
