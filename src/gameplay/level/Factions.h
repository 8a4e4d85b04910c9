#pragma once

/// The kit's NPC factions as the chapters use them: enemies keep the kit's default, team-mates this one.
namespace factions {
inline constexpr int kCompanion = 1;
}
