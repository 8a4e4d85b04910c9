/*
 * Checks a label's layout defaults, then changes them by field name through the type registry, as
 * data would. The engine types must be registered before the lookup, or "Text" may not be found.
 */
#include <gtest/gtest.h>

#include "platform/EngineTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace platform {
namespace {

TEST(TextAnchorTest, LabelsAreCentredAndWrappedUnlessTheirDataSaysOtherwise) {
  registerEngineTypes();
  Engine engine;
  auto* label = engine.activeScene().createObject("label").addComponent<Text>();
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
  EXPECT_TRUE(label->wrap);

  const TypeInfo* type = TypeRegistry::global().find("Text");
  ASSERT_NE(type, nullptr);
  const FieldInfo* alignment = type->field("alignment");
  const FieldInfo* wrap = type->field("wrap");
  ASSERT_TRUE(alignment && wrap);
  // The setter returns an error text, so the empty string means the value was accepted; the enum
  // is given by its name.
  EXPECT_EQ(alignment->set(*label, Value(std::string("LowerRight"))), "");
  EXPECT_EQ(label->alignment, TextAnchor::LowerRight);
  // A name that is no anchor is refused and leaves the label as it was.
  EXPECT_NE(alignment->set(*label, Value(std::string("Top"))), "");
  EXPECT_EQ(label->alignment, TextAnchor::LowerRight);
  EXPECT_EQ(wrap->set(*label, Value(false)), "");
  EXPECT_FALSE(label->wrap);
}

}  // namespace
}  // namespace platform
