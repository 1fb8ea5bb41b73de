/*
 * Returns the compiled-in version, and takes the language from SDL's preferred locales, then from
 * the locale environment variables, then defaults to English.
 */
#include "engine/app/Application.h"

#include <SDL.h>

#include <cstdlib>

#include "Version.h"

namespace Engine {

const char* Application::Version() { return VORLAINE_VERSION; }

std::string Application::SystemLanguage() {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string language = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    if (!language.empty()) return language.substr(0, 2);
  }
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // "fr_FR.UTF-8" gives "fr"; C and POSIX name no language.
    if (v && v[0] && v[1] && std::string_view(v) != "C" && std::string_view(v) != "POSIX") return std::string(v, 2);
  }
  return "en";
}

}  // namespace Engine
