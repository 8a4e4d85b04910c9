/*
 * Checks that a ScreeName can be read from its member name or its number; an empty result text
 * means success, and an unknown name gives a non-empty one.
 */
#include <gtest/gtest.h>

#include "platform/reflect/Value.h"
#include "sdk/ads/ScreeName.h"

namespace {

using platform::Value;
using platform::ValueCodec;

TEST(ScreeNames, AuthoredByNameOrNumber) {
  ScreeName screen = ScreeName::MainMenu;
  EXPECT_EQ(ValueCodec<ScreeName>::decode(Value(std::string("GamePlay")), screen), "");
  EXPECT_EQ(screen, ScreeName::GamePlay);
  EXPECT_EQ(ValueCodec<ScreeName>::decode(Value(1), screen), "");
  EXPECT_EQ(screeNameText(screen), "Loading");
  EXPECT_NE(ValueCodec<ScreeName>::decode(Value(std::string("Shop")), screen), "");
}

}  // namespace
