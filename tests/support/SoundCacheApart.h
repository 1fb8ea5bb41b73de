#pragma once
// The game's sound bank, made once per process, caches its clips in the player's data folder;
// a test process keeps its own in a temporary folder instead, gone when the process ends, so
// test runs neither share the cache nor write into the player's folder.
#include "game/module/audio/SoundBank.h"
#include "support/TempFolder.h"

// Call before the game's sound bank is first made; returns 0 to sit in a member initialiser.
inline int KeepTheSoundCacheApart() {
  static const TempFolder cache("sound-cache");
  Vorlaine::Module::Audio::SoundBank::SetCacheDirectory(cache.Path());
  return 0;
}
