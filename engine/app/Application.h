#pragma once
// What the game may ask of the platform: its version, the device language, quitting, and
// notifications when the app loses focus, goes to the background or quits. The main loop
// (RunLoop) raises them; it also hands every raw SDL event to OnSdlEvent listeners.
#include <string>

#include "engine/core/Event.h"

union SDL_Event;

namespace Engine {

class Application {
 public:
  static const char* Version();
  // Two-letter code of the device's preferred language ("en", "fr"...).
  static std::string SystemLanguage();

  static void Quit() { s_QuitRequested = true; }
  static bool QuitRequested() { return s_QuitRequested; }
  static void ResetQuit() { s_QuitRequested = false; }

  static Event<>& OnQuitting() { return s_OnQuitting; }
  static Event<bool>& OnFocusChanged() { return s_OnFocusChanged; }
  static Event<>& OnWillEnterBackground() { return s_OnWillEnterBackground; }
  static Event<const SDL_Event&>& OnSdlEvent() { return s_OnSdlEvent; }

 private:
  static inline bool s_QuitRequested = false;
  static inline Event<> s_OnQuitting;
  static inline Event<bool> s_OnFocusChanged;
  static inline Event<> s_OnWillEnterBackground;
  static inline Event<const SDL_Event&> s_OnSdlEvent;
};

}  // namespace Engine
