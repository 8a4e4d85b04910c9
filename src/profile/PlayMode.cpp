/*
 * Reads the play mode from the current profile's text and fills in the campaign when that text
 * names no mode. The comparison is exact, so "yes" counts as Neither.
 */
#include "profile/PlayMode.h"

#include "platform/store/PreferenceStore.h"
#include "profile/ProfileKeys.h"

PlayMode readPlayMode() {
  const std::string stored = platform::PreferenceStore::current().GetString(ProfileKeys::kInfiniteMode);
  if (stored == kInfiniteModeEndless) return PlayMode::Endless;
  if (stored == kInfiniteModeCampaign) return PlayMode::Campaign;
  return PlayMode::Neither;
}

void settlePlayMode() {
  if (readPlayMode() != PlayMode::Neither) return;
  platform::PreferenceStore::current().SetString(ProfileKeys::kInfiniteMode, kInfiniteModeCampaign);
}
