/*
 * Coming on, the object loses its audio source only if the sound manager runs and reports sound
 * off; nothing here switches the source back on.
 */
#include "gameplay/props/EnableDisableAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "sdk/Guarded.h"
#include "sdk/services/KestoSoundManager.h"

void EnableDisableAudio::reflect(platform::TypeBuilder<EnableDisableAudio>&) {}

void EnableDisableAudio::onEnable() {
  if (!guarded::soundManagerRunning() || KestoSoundManager::isSoundON()) return;
  if (auto* source = gameObject().getComponent<platform::AudioSource>()) source->setEnabled(false);
}
