/*
 * Checks the talent table for both of its results, the multiplier and the label, including levels
 * outside it. A negative level gives no bonus, while one past the end keeps the top bonus but
 * loses its label.
 */
#include <gtest/gtest.h>

#include "gameplay/player/Talents.h"

namespace {

using talents::Talent;

TEST(Talents, TheTableGivesTheKitsMultipliersAndTheRowsLabels) {
  const struct {
    Talent talent;
    int level;
    float multiplier;
    const char* label;
  } cases[] = {
      {Talent::Health, 0, 1.0f, ""},          {Talent::Health, 2, 1.30f, "30%"},
      {Talent::MoreBullets, 1, 1.15f, "15%"}, {Talent::RapidFire, 2, 1.35f, "35%"},
      {Talent::RapidFire, 3, 1.50f, "50"},  // the rapid-fire card's bare numbers
      {Talent::RapidReload, 4, 1.40f, "40%"}, {Talent::MoreCoins, 3, 1.45f, "45%"},
      {Talent::Health, 7, 1.60f, ""},  // past the table: the top level's bonus, no label
      {Talent::RapidReload, -1, 1.0f, ""},
  };
  for (const auto& c : cases) {
    // Adds the talent's number and level to a failure, since all rows share the same two checks.
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.talent) << " at " << c.level);
    EXPECT_FLOAT_EQ(talents::multiplier(c.talent, c.level), c.multiplier);
    EXPECT_EQ(talents::label(c.talent, c.level), c.label);
  }
}

}  // namespace
