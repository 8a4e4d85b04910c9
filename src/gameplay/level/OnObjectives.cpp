/*
 * Holds the scene still behind a panel until the player presses OK. start schedules MyFun, which
 * shows the panel and sets the time scale to zero. OkButtonWork then hides the panel, restores the
 * time scale and tells the wave manager, while a routine plays two sound cues.
 */
#include "gameplay/level/OnObjectives.h"

#include "frontend/menu/CrossPromoIcons.h"
#include "frontend/menu/TopBarGameplay.h"
#include "gameplay/level/MyNPCWaveManager.h"
#include "gameplay/player/GameStat.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "sdk/Guarded.h"

void OnObjectives::reflect(platform::TypeBuilder<OnObjectives>& type) {
  type.field("ObjectivePanel", &OnObjectives::ObjectivePanel)
      .field("footsteps", &OnObjectives::footsteps)
      .operation("MyFun", &OnObjectives::MyFun)
      .operation("OkButtonWork", &OnObjectives::OkButtonWork);
}

void OnObjectives::start() {
  if (auto* found = engine().findFirst<platform::kit::KitFootstep>())
    footsteps = std::static_pointer_cast<platform::kit::KitFootstep>(found->shared_from_this());
  // The string is the operation name that reflect registers, so the two must change together.
  invoke("MyFun", 0.5);
}

void OnObjectives::MyFun() {
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->ShowTopBar();
  guarded::setActive(ObjectivePanel, true);
  engine().time().setTimeScale(0.0f);
}

// The footstep component finds its ground by itself on its next step; nothing to ask it here.
void OnObjectives::OkButtonWork() {
  guarded::clickSound();
  startRoutine(startSounds());
  guarded::setActive(ObjectivePanel, false);
  engine().time().setTimeScale(1.0f);
  // The wave manager also waits for the intro to end before its clock runs.
  if (MyNPCWaveManager* waves = MyNPCWaveManager::instance()) waves->objectivesAccepted();
  guarded::showBanner();
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->HideTopBar();
  if (GameStat* stat = GameStat::instance()) stat->CheckTalents();
  CrossPromoIcons::HideIcons();
}

// The waits add up: the first cue plays after 0.5 s, the second after 2.5 s.
platform::Routine OnObjectives::startSounds() {
  co_await platform::WaitSeconds(0.5);
  guarded::playSound("iSR-Good_Luck");
  co_await platform::WaitSeconds(2.0);
  guarded::playSound("iSR-Go_Go_Go");
}
