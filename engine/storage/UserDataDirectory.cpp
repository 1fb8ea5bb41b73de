/*
 * Works out the player's data folder afresh on each call: the override if one is set, then an
 * absolute XDG_DATA_HOME, then the home directory. It builds the path without creating the folder.
 */
#include "engine/storage/UserDataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/storage/KeyValueStore.h"

namespace Engine {
namespace {

std::filesystem::path& OverriddenDirectory() {
  static std::filesystem::path directory;
  return directory;
}

std::filesystem::path HomeDirectory() {
  // An empty HOME counts as unset, and the user's entry in the password database is tried next.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  throw StorageError("[Storage] cannot find the user data directory: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace

std::filesystem::path UserDataDirectory() {
  if (!OverriddenDirectory().empty()) return OverriddenDirectory();
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "vorlaine";
  return HomeDirectory() / ".local" / "share" / "vorlaine";
}

void SetUserDataDirectory(std::filesystem::path directory) { OverriddenDirectory() = std::move(directory); }

}  // namespace Engine
