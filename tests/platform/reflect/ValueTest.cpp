/*
 * Checks two kinds of reflected value: a reference to an object or component, and a binding that
 * names an operation to call on one. A reference is read through the component's type information
 * and must turn null when its target is destroyed. A binding is decoded into an EventBinding,
 * which then carries out the call.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiEvent.h"
#include "support/Probe.h"

namespace platform {
namespace {

using testing_support::Probe;

/// A reference field, read back through reflection as the scenario runner does.
class Aim : public Component {
  SF_COMPONENT(Aim)

 public:
  Ref<GameObject> target;
  Ref<Probe> probe;
  static void reflect(TypeBuilder<Aim>& type) {
    type.field("target", &Aim::target).field("probe", &Aim::probe);
  }
};

TEST(Value, AReflectedReferenceReadsAsNullOnceItsObjectIsDestroyed) {
  Engine engine;
  GameObject& target = engine.activeScene().createObject("Target");
  Probe* probe = target.addComponent<Probe>();
  auto* aim = engine.activeScene().createObject("Aim").addComponent<Aim>();
  aim->target = target.shared_from_this();
  // shared_from_this gives a pointer to a base type here, so it is cast down to Probe before the
  // Ref can take it.
  aim->probe = std::dynamic_pointer_cast<Probe>(probe->shared_from_this());
  // Both values are taken before the destruction and read again after it, so they have to follow
  // the target's life.
  const Value targetValue = aim->typeInfo().field("target")->get(*aim);
  const Value probeValue = aim->typeInfo().field("probe")->get(*aim);
  EXPECT_EQ(targetValue.asObject(), &target);
  EXPECT_EQ(probeValue.asComponent(), probe);

  // destroy just marks the object and runFrame sweeps it, so the values are read after each of the
  // two.
  engine.destroy(target);
  EXPECT_EQ(targetValue.asObject(), nullptr) << "marked for destruction reads as absent";
  EXPECT_EQ(probeValue.asComponent(), nullptr);
  engine.runFrame();
  EXPECT_EQ(targetValue.asObject(), nullptr) << "swept: the value still reads safely";
  EXPECT_EQ(probeValue.asComponent(), nullptr);
  EXPECT_EQ(targetValue.toString(), "none");
}

TEST(Value, ABindingIsANamedRecordThatEventBindingChecks) {
  // The binding names its component by text, so the type is put in the registry first.
  TypeRegistry::global().add<Probe>();
  Engine engine;
  GameObject& target = engine.activeScene().createObject("Target");
  auto* probe = target.addComponent<Probe>();
  const Value binding(BindingRecord{
      .target = target.shared_from_this(), .component = "Probe", .operation = "Add", .args = {Value(3)}});
  EXPECT_EQ(binding.kind(), Value::Kind::Binding);
  EventBinding checked;
  // decode returns an error text, empty on success, and fills its last argument. The assertion
  // ends the test before an undecoded binding could be called.
  ASSERT_EQ(EventBinding::decode(binding, Value::Kind::None, checked), "");
  checked.call({});
  EXPECT_EQ(probe->counter, 3);

  EventBinding unchecked;
  // The list holds a target, a component, an operation and arguments in order, yet decode accepts
  // just a value of kind Binding.
  EXPECT_EQ(EventBinding::decode(
                Value(std::vector<Value>{Value(&target), "Probe", "Add", std::vector<Value>{}, false}),
                Value::Kind::None, unchecked),
            "malformed binding")
      << "a positional list is no binding";
}

}  // namespace
}  // namespace platform
