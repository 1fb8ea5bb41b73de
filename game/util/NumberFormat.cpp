/*
 * Holds the one process-wide number format, created from the environment on first use and
 * replaceable through SetCurrent.
 */
#include "game/util/NumberFormat.h"

#include <cstdlib>

namespace Vorlaine::TextHelpers {
namespace {

// The first variable that is set and not empty wins; with none, the empty name leads to English.
std::string_view DeviceLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return value;
  return {};
}

NumberFormat& CurrentFormat() {
  static NumberFormat format = NumberFormat::FromLocaleName(DeviceLocaleName());
  return format;
}

}  // namespace

NumberFormat NumberFormat::English() { return NumberFormat{}; }

NumberFormat NumberFormat::French() {
  // Narrow no-break space between groups, decimal comma, "-12,50 $".
  return NumberFormat{"\u202f", ",", 3, 8};
}

NumberFormat NumberFormat::FromLocaleName(std::string_view locale) {
  if (locale.substr(0, 2) == "fr") return French();
  return English();
}

const NumberFormat& NumberFormat::Current() { return CurrentFormat(); }

// Assigns into the shared object, so references from Current() see the new values.
void NumberFormat::SetCurrent(NumberFormat format) { CurrentFormat() = std::move(format); }

}  // namespace Vorlaine::TextHelpers
