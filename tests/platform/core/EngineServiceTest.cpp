/*
 * Checks when an engine service gets its turn in a frame and how the contacts it reports travel to
 * components. The components and services write a line into one shared journal, and the tests
 * compare the whole list, so order and number both count. A test must point the journal at its own
 * vector before the first frame runs, as the writers do not check it for null.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/EngineService.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

std::vector<std::string>* journal = nullptr;

/// Hears every contact kind and its fixed steps.
class Body : public Component {
  SF_COMPONENT(Body)

 public:
  static void reflect(TypeBuilder<Body>&) {}
  void fixedUpdate() override { journal->push_back("body:fixedUpdate"); }
  void onTriggerEnter(GameObject& other) override { journal->push_back("triggerEnter:" + other.name()); }
  void onTriggerStay(GameObject& other) override { journal->push_back("triggerStay:" + other.name()); }
  void onTriggerExit(GameObject& other) override { journal->push_back("triggerExit:" + other.name()); }
  void onCollisionEnter(GameObject& other) override { journal->push_back("collisionEnter:" + other.name()); }
  void onCollisionStay(GameObject& other) override { journal->push_back("collisionStay:" + other.name()); }
  void onCollisionExit(GameObject& other) override { journal->push_back("collisionExit:" + other.name()); }
};

/// Stands in for a physics service: in each fixed step it reports the contacts it was told to.
class Physics : public EngineService {
 public:
  // Made by engine.service<Physics>(), which hands the engine to the constructor; the reference is
  // kept to report contacts through it.
  explicit Physics(Engine& engine) : engine_(engine) {}
  GameObject* self = nullptr;
  GameObject* other = nullptr;
  void fixedStep() override {
    journal->push_back("physics:fixedStep");
    // Without a pair to report, the step is still written down but no contact follows.
    if (!self) return;
    engine_.reportTriggerEnter(*self, *other);
    engine_.reportTriggerStay(*self, *other);
    engine_.reportTriggerExit(*self, *other);
    engine_.reportCollisionEnter(*self, *other);
    engine_.reportCollisionStay(*self, *other);
    engine_.reportCollisionExit(*self, *other);
    // Cleared so that the pair is reported in one step only; a further step would otherwise repeat
    // the six contacts.
    self = nullptr;
  }

 private:
  Engine& engine_;
};

// Only the first object of a report is told, with the second as its argument: the lines name zone,
// which the player's Body heard. The fixed step is longer than 1/60 s, so the first step comes in
// the third frame.
TEST(EngineServiceTest, AServiceStepsAfterFixedUpdateAndItsContactsReachComponentsInTheSameStep) {
  std::vector<std::string> lines;
  journal = &lines;
  Engine engine;
  GameObject& player = engine.activeScene().createObject("player");
  player.addComponent<Body>();
  GameObject& zone = engine.activeScene().createObject("zone");
  Physics& physics = engine.service<Physics>();
  engine.runFrame();  // time 0: no step
  engine.runFrame();  // 1/60 s: no step
  // The pair is set after the two frames without a step, so that the single step that follows
  // finds it.
  physics.self = &player;
  physics.other = &zone;
  engine.runFrame();  // 2/60 s: one step
  journal = nullptr;
  EXPECT_EQ(lines, (std::vector<std::string>{"body:fixedUpdate", "physics:fixedStep", "triggerEnter:zone",
                                             "triggerStay:zone", "triggerExit:zone", "collisionEnter:zone",
                                             "collisionStay:zone", "collisionExit:zone"}));
}

/// Services that write their turns down, one of which makes another while it is being made.
template <int N>
class Turn : public EngineService {
 public:
  // The number makes each Turn a type of its own. Services are kept by type, so Turn<1> and
  // Turn<2> are two services of one engine.
  explicit Turn(Engine&) {}
  void onInput() override { journal->push_back("turn" + std::to_string(N)); }
};
class Maker : public EngineService {
 public:
  // Asks for another service while the engine is still making this one. Turn<9> is therefore
  // finished first and takes its turn before Maker.
  explicit Maker(Engine& engine) : made(engine.service<Turn<9>>()) {}
  void onInput() override { journal->push_back("maker"); }
  Turn<9>& made;
};

// The second engine is asked for Turn<2>, Maker and Turn<1>; with the Turn<9> that Maker pulls in,
// its frame reads turn2, turn9, maker, turn1. Asking for a service again gives the same object and
// no second turn.
TEST(EngineServiceTest, EachEngineHasItsOwnServicesTakingTurnsInTheOrderItFirstUsedThem) {
  std::vector<std::string> lines;
  journal = &lines;
  Engine first;
  Engine second;
  Turn<1>& firstOne = first.service<Turn<1>>();
  first.service<Turn<2>>();
  second.service<Turn<2>>();
  Maker& maker = second.service<Maker>();
  Turn<1>& secondOne = second.service<Turn<1>>();
  EXPECT_NE(&firstOne, &secondOne);
  EXPECT_EQ(&first.service<Turn<1>>(), &firstOne);
  EXPECT_EQ(&second.service<Turn<9>>(), &maker.made);
  first.runFrame();
  second.runFrame();
  journal = nullptr;
  EXPECT_EQ(lines, (std::vector<std::string>{"turn1", "turn2", "turn2", "turn9", "maker", "turn1"}));
}

}  // namespace
}  // namespace platform
