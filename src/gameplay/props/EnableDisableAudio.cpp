#include "gameplay/props/EnableDisableAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "sdk/services/KestoSoundManager.h"

void EnableDisableAudio::reflect(platform::TypeBuilder<EnableDisableAudio>&) {}

void EnableDisableAudio::onEnable() {
  if (!KestoSoundManager::Instance() || KestoSoundManager::isSoundON()) return;
  if (auto* source = gameObject().getComponent<platform::AudioSource>()) source->setEnabled(false);
}
