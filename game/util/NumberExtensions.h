#pragma once
// Numbers shaped into text: money with a chosen symbol and position, abbreviated huge
// money (K, M, B, T, then aa..dt), ordinals, Roman numerals; plus remapping and powers.
#include <cstdint>
#include <map>
#include <string>

#include "game/util/Decimal.h"

namespace Vorlaine::TextHelpers {

class NumberExtensions {
 public:
  // The four standard positive currency patterns, in their standard order.
  enum class CurrencySymbolPosition : int32_t {
    NoSpaceBefore = 0,  // $12
    NoSpaceAfter = 1,   // 12$
    SpaceBefore = 2,    // $ 12
    SpaceAfter = 3,     // 12 $
  };

  NumberExtensions() = delete;

  // The value is floored to `decimalCount` decimals, never rounded up.
  static std::string ToMoneyString(double value, const std::string& currencySymbol = "$", int32_t decimalCount = 0,
                                   CurrencySymbolPosition currencySymbolPosition = CurrencySymbolPosition::NoSpaceBefore);
  // The formatter rounds (halves away from zero).
  static std::string ToMoneyString(float value, const std::string& currencySymbol = "$", int32_t decimalCount = 0,
                                   CurrencySymbolPosition currencySymbolPosition = CurrencySymbolPosition::NoSpaceBefore);
  static std::string ToMoneyString(int32_t value, const std::string& currencySymbol = "$", int32_t decimalCount = 0,
                                   CurrencySymbolPosition currencySymbolPosition = CurrencySymbolPosition::NoSpaceBefore);

  // Below 1000 a floored whole number; above, value / 10^e with the suffix of e.
  static std::string ToHugeMoneyString(double value, int32_t decimalCount = 2);
  static void GenerateHugeMoneySuffixes();
  static bool HugeMoneySuffixesInitialized() { return s_HugeMoneySuffixesInitialized; }
  static const std::map<int32_t, std::string>& HugeMoneySuffixes() { return s_HugeMoneySuffixes; }

  static std::string ToOrdinalString(int32_t value);
  // 0 gives the empty text; outside 0..3999 throws std::out_of_range.
  static std::string ToRoman(int32_t number);

  static Decimal Remap(Decimal value, Decimal from1, Decimal to1, Decimal from2, Decimal to2);
  static double Remap(double value, double from1, double to1, double from2, double to2);
  static float Remap(float value, float from1, float to1, float from2, float to2);
  // Computed in float, rounded to the nearest whole number, halves to even.
  static int32_t Remap(int32_t value, int32_t from1, int32_t to1, int32_t from2, int32_t to2);

  // Computed in float and truncated.
  static int32_t Pow(int32_t i, int32_t p);
  static float Pow(float f, float p);

 private:
  static inline bool s_HugeMoneySuffixesInitialized = false;
  static inline std::map<int32_t, std::string> s_HugeMoneySuffixes;
};

}  // namespace Vorlaine::TextHelpers
