#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Signal.h"
#include "platform/scene/Scene.h"
#include "support/Probe.h"

namespace platform {
namespace {

using testing_support::Probe;

// The notice outlives its listeners' owners, as a persistent panel outlives a scene: an owner marked
// for destruction is no longer heard, one swept is dropped, and the others go on hearing.
TEST(SignalTest, AListenerEndsWithItsOwner) {
  Engine engine;
  Probe& stays = *engine.activeScene().createObject("Stays").addComponent<Probe>();
  Probe& goes = *engine.activeScene().createObject("Goes").addComponent<Probe>();
  Signal<int> signal;
  std::vector<std::string> heard;
  signal.connect(stays, [&heard](int v) { heard.push_back("stays " + std::to_string(v)); });
  signal.connect(goes, [&heard](int v) { heard.push_back("goes " + std::to_string(v)); });

  signal.emit(1);
  engine.destroy(goes.gameObject());
  signal.emit(2);  // marked, not yet swept
  engine.runFrame();
  EXPECT_EQ(signal.connectionCount(), 1u);
  signal.emit(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"stays 1", "goes 1", "stays 2", "stays 3"}));
}

TEST(SignalTest, ListenersMayDestroyTheirOwnerOrDisconnectWhileHeard) {
  Engine engine;
  Probe& first = *engine.activeScene().createObject("First").addComponent<Probe>();
  Probe& second = *engine.activeScene().createObject("Second").addComponent<Probe>();
  Signal<> signal;
  int firstHeard = 0, secondHeard = 0;
  signal.connect(first, [&] {
    ++firstHeard;
    engine.destroy(second.gameObject());
    signal.disconnect(first);
  });
  signal.connect(second, [&] { ++secondHeard; });
  signal.emit();
  signal.emit();
  engine.runFrame();
  EXPECT_EQ(firstHeard, 1);
  EXPECT_EQ(secondHeard, 0) << "destroyed by a listener heard before it";
  EXPECT_EQ(signal.connectionCount(), 0u);
}

}  // namespace
}  // namespace platform
