/*
 * Provides two components for engine tests. Probe turns each hook call into a journal entry
 * through note(), so a test can compare the order of hooks across several objects; Quiet overrides
 * nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace testing_support {

/// Records the hooks it receives, in order, into a shared journal ("name:hook").
class Probe : public platform::Component {
  SF_COMPONENT(Probe)

 public:
  std::string label = "probe";
  int counter = 0;
  // Not owned: the test points it at its own vector and must clear it before that vector goes
  // away.
  static std::vector<std::string>* journal;

  // Makes the fields and operations reachable by name, one without and one with an argument.
  static void reflect(platform::TypeBuilder<Probe>& type) {
    type.field("label", &Probe::label)
        .field("counter", &Probe::counter)
        .operation("Bump", &Probe::Bump)
        .operation("Add", &Probe::Add);
  }

  void Bump() {
    note("Bump");
    ++counter;
  }
  // Leaves no journal entry, unlike Bump; only the counter shows it ran.
  void Add(int amount) { counter += amount; }

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void onTriggerEnter(platform::GameObject& other) override { note("trigger:" + other.name()); }

  void note(const std::string& hook) const {
    if (journal) journal->push_back(label + ":" + hook);
  }
};

/// A component without per-frame hooks.
class Quiet : public platform::Component {
  SF_COMPONENT(Quiet)

 public:
  static void reflect(platform::TypeBuilder<Quiet>&) {}
};

}  // namespace testing_support
