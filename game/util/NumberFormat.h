#pragma once
// Separators and the negative money pattern of a locale, for money texts. The device's
// locale is read once from LC_ALL, LC_NUMERIC or LANG; French locales get French
// separators, every other locale the English ones.
#include <string>
#include <string_view>

namespace Vorlaine::TextHelpers {

struct NumberFormat {
  std::string GroupSeparator = ",";
  std::string DecimalSeparator = ".";
  int GroupSize = 3;
  // One of the sixteen standard negative currency patterns, 0 "($n)" to 16 "$- n".
  int CurrencyNegativePattern = 1;  // "-$n"

  static NumberFormat English();
  static NumberFormat French();
  static NumberFormat FromLocaleName(std::string_view locale);

  static const NumberFormat& Current();
  static void SetCurrent(NumberFormat format);
};

}  // namespace Vorlaine::TextHelpers
