#pragma once
// Plays a sound effect through the AudioManager when there is one (a test
// kitchen may run without it).
#include "core/sound/AudioManager.h"

inline void PlayGameplaySfx(ESfx sfx) {
  if (AudioManager* am = AudioManager::Instance()) am->PlaySfx(sfx);
}
