/*
 * Formats numbers as display text and maps them between ranges. Money follows one path: a
 * ToMoneyString overload floors or passes on the value, CurrencyText turns it into rounded digits,
 * LocalizedNumber adds the separators of the current NumberFormat, and ApplyPattern places the
 * symbol. Huge amounts take the same path with a suffix such as "M" as the symbol, looked up in a
 * static table that is built on first use. The whole-number Remap and Pow compute in float and
 * share one saturating conversion back to int32_t.
 */
#include "game/util/NumberExtensions.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/util/NumberFormat.h"

namespace Vorlaine::TextHelpers {
namespace {

using Position = NumberExtensions::CurrencySymbolPosition;

// Indexed by the numeric value of CurrencySymbolPosition, so both orders must stay the same.
constexpr std::array<const char*, 4> kPositivePatterns = {"$n", "n$", "$ n", "n $"};
// Indexed by CurrencyNegativePattern: the default format uses entry 1 and the French one entry 8,
// so entries must not be reordered.
constexpr std::array<const char*, 17> kNegativePatterns = {"($n)", "-$n", "$-n",  "$n-", "(n$)",  "-n$",
                                                           "n-$",  "n$-", "-n $", "-$ n", "n $-", "$ n-",
                                                           "$ -n", "n- $", "($ n)", "(n $)", "$- n"};

// Digits of |value| with exactly `decimals` decimals, halves rounded away from zero.
// The exact expansion is printed far enough that a value just below a half can never
// pass for one (a double near a half at d decimals differs from it within 2d + 18 digits).
std::string FixedDigits(double magnitude, int decimals) {
  std::string exact = fmt::format("{:.{}f}", magnitude, decimals + decimals + 20);
  size_t point = exact.find('.');
  // Index of the first digit to drop, which alone decides the rounding: 0.125 at 2 decimals keeps
  // "0.12", sees '5' and becomes "0.13".
  size_t keep = point + 1 + static_cast<size_t>(decimals);
  bool roundUp = exact[keep] >= '5';
  // With no decimals the point goes too, so callers find a '.' only when digits follow it.
  exact.resize(decimals == 0 ? point : keep);
  if (roundUp) {
    // Carries the increment leftwards through nines and over the point.
    int i = static_cast<int>(exact.size()) - 1;
    for (; i >= 0; --i) {
      if (exact[i] == '.') continue;
      if (exact[i] == '9') {
        exact[i] = '0';
      } else {
        ++exact[i];
        break;
      }
    }
    // Every digit was a nine, so the number grows by one place: 9.99 at 1 decimal goes from "9.9"
    // through "0.0" to "10.0".
    if (i < 0) exact.insert(exact.begin(), '1');
  }
  return exact;
}

std::string LocalizedNumber(const std::string& digits, const NumberFormat& format) {
  size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string text;
  // Without a positive group size the whole part forms a single group, which also keeps the modulo
  // below from dividing by zero.
  int size = format.GroupSize > 0 ? format.GroupSize : static_cast<int>(whole.size());
  for (size_t i = 0; i < whole.size(); ++i) {
    // Groups are counted from the right: "1234567" gets its separators before the '2' and the '5',
    // where 6 and 3 digits remain.
    if (i > 0 && (whole.size() - i) % static_cast<size_t>(size) == 0) text += format.GroupSeparator;
    text += whole[i];
  }
  if (point != std::string::npos) text += format.DecimalSeparator + digits.substr(point + 1);
  return text;
}

// The pattern is walked once and inserted text is not scanned again, so a symbol that itself
// contains '$' or 'n' comes out unchanged.
std::string ApplyPattern(const char* pattern, const std::string& symbol, const std::string& number) {
  std::string text;
  for (const char* c = pattern; *c; ++c) {
    if (*c == '$') text += symbol;
    else if (*c == 'n') text += number;
    else text += *c;
  }
  return text;
}

// The currency format of the current locale with its symbol and positive pattern replaced.
std::string CurrencyText(double value, const std::string& symbol, int decimals, Position position) {
  auto positive = static_cast<int32_t>(position);
  // Checked before anything else, so a bad position throws even for NaN, infinite or negative
  // values, which do not use it.
  if (positive < 0 || positive > 3)
    throw std::out_of_range(fmt::format("currencySymbolPosition: {} is not a currency symbol position", positive));
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "\u221e" : "-\u221e";
  const NumberFormat& format = NumberFormat::Current();
  std::string digits = FixedDigits(std::fabs(value), decimals);
  std::string number = LocalizedNumber(digits, format);
  // A value that shows as zero shows no sign.
  bool negative = std::signbit(value) && digits.find_first_not_of("0.") != std::string::npos;
  // The requested position shapes only unsigned results; a negative amount takes its whole layout
  // from the locale's negative pattern.
  if (!negative) return ApplyPattern(kPositivePatterns[static_cast<size_t>(positive)], symbol, number);
  int pattern = format.CurrencyNegativePattern;
  // NumberFormat is a plain struct that accepts any pattern number, so an unknown one falls back
  // to "-$n" instead of indexing past the table.
  if (pattern < 0 || pattern >= static_cast<int>(kNegativePatterns.size())) pattern = 1;
  return ApplyPattern(kNegativePatterns[static_cast<size_t>(pattern)], symbol, number);
}

// FixedDigits needs a count that is not negative, and the upper limit bounds the length of the
// text it prints.
int ClampDecimals(int32_t decimalCount) { return decimalCount < 0 ? 0 : (decimalCount > 99 ? 99 : decimalCount); }

int32_t TruncateToInt(float f) {
  if (std::isnan(f)) return 0;
  // Converting an out-of-range float to an integer is undefined, so it saturates. The bound is
  // 2^31 because the largest int32_t has no exact float; -2^31 does have one and converts
  // normally, hence the strict comparison below.
  if (f >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (f < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(f);
}

}  // namespace

std::string NumberExtensions::ToMoneyString(double value, const std::string& currencySymbol, int32_t decimalCount,
                                            CurrencySymbolPosition currencySymbolPosition) {
  int decimals = ClampDecimals(decimalCount);
  double scale = std::pow(10.0, decimals);
  // The wanted decimals move in front of the point for the floor: 1.239 at 2 decimals becomes
  // 123.9, then 123, then 1.23. Negative values move away from zero, -1.231 giving -1.24. An
  // overflowing product or a NaN leaves the value as it was.
  double scaled = scale * value;
  // Past the double's precision there is nothing left to cut.
  if (std::isfinite(scaled)) value = std::floor(scaled) / scale;
  // The rounding in here repairs the division: 1.23 is stored slightly below 1.23, and its digits
  // round back to "1.23".
  return CurrencyText(value, currencySymbol, decimals, currencySymbolPosition);
}

std::string NumberExtensions::ToMoneyString(float value, const std::string& currencySymbol, int32_t decimalCount,
                                            CurrencySymbolPosition currencySymbolPosition) {
  return CurrencyText(value, currencySymbol, ClampDecimals(decimalCount), currencySymbolPosition);
}

std::string NumberExtensions::ToMoneyString(int32_t value, const std::string& currencySymbol, int32_t decimalCount,
                                            CurrencySymbolPosition currencySymbolPosition) {
  // The cast selects the float overload; without it this function would call itself.
  return ToMoneyString(static_cast<float>(value), currencySymbol, decimalCount, currencySymbolPosition);
}

void NumberExtensions::GenerateHugeMoneySuffixes() {
  if (s_HugeMoneySuffixesInitialized) return;
  s_HugeMoneySuffixes = {{3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}};
  // From 10^15 on the suffixes count in base 26: k = 0 gives "aa" and k = 97, at 306, gives "dt".
  // The largest double is about 1.8 * 10^308, so each finite value from 1000 up finds its entry.
  for (int32_t k = 0, power = 15; power <= 306; ++k, power += 3)
    s_HugeMoneySuffixes[power] = std::string{static_cast<char>('a' + k / 26), static_cast<char>('a' + k % 26)};
  s_HugeMoneySuffixesInitialized = true;
}

std::string NumberExtensions::ToHugeMoneyString(double value, int32_t decimalCount) {
  // Built on first need rather than failing on a missing suffix.
  GenerateHugeMoneySuffixes();
  // Rounds the decimal exponent down to a multiple of 3: 1234567 has a logarithm near 6.09, so e
  // is 6 and the result is "1.23M" in the English format.
  double magnitude = std::floor(std::log10(value) / 3.0) * 3.0;
  // The logarithm of zero is minus infinity and that of a negative number is NaN. Both end up as 0
  // here, so such values are printed in full without a suffix.
  int32_t e = std::isfinite(magnitude) ? static_cast<int32_t>(magnitude) : 0;
  if (e < 3) return ToMoneyString(value, "", 0, CurrencySymbolPosition::NoSpaceAfter);
  return ToMoneyString(value / std::pow(10.0, e), s_HugeMoneySuffixes.at(e), decimalCount,
                       CurrencySymbolPosition::NoSpaceAfter);
}

std::string NumberExtensions::ToOrdinalString(int32_t value) {
  const char* suffix = "th";
  int32_t hundred = value % 100;
  // The teens are ruled out first: 112 stays "112th", while 122 goes on to the last digit and
  // becomes "122nd".
  if (hundred != 11 && hundred != 12 && hundred != 13) {
    switch (value % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return fmt::format("{}{}", value, suffix);
}

std::string NumberExtensions::ToRoman(int32_t number) {
  if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");
  // Ordered from large to small with the subtractive pairs included, so taking the largest fitting
  // entry is enough: 1994 gives M, CM, XC, IV. Reordering would break this.
  static constexpr std::array<std::pair<int32_t, const char*>, 13> kNumerals = {{{1000, "M"},
                                                                                {900, "CM"},
                                                                                {500, "D"},
                                                                                {400, "CD"},
                                                                                {100, "C"},
                                                                                {90, "XC"},
                                                                                {50, "L"},
                                                                                {40, "XL"},
                                                                                {10, "X"},
                                                                                {9, "IX"},
                                                                                {5, "V"},
                                                                                {4, "IV"},
                                                                                {1, "I"}}};
  std::string text;
  for (const auto& [worth, numeral] : kNumerals) {
    while (number >= worth) {
      text += numeral;
      number -= worth;
    }
  }
  return text;
}

Decimal NumberExtensions::Remap(Decimal value, Decimal from1, Decimal to1, Decimal from2, Decimal to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// Linear and not clamped: with 0..10 mapped to 0..100, 5 gives 50 and 12 gives 120.
double NumberExtensions::Remap(double value, double from1, double to1, double from2, double to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float NumberExtensions::Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

int32_t NumberExtensions::Remap(int32_t value, int32_t from1, int32_t to1, int32_t from2, int32_t to2) {
  float mapped = Remap(static_cast<float>(value), static_cast<float>(from1), static_cast<float>(to1),
                       static_cast<float>(from2), static_cast<float>(to2));
  // 1 mapped from 0..2 to 0..5 is 2.5 and gives 2. If from1 equals to1 the division yields an
  // infinity or NaN, which becomes an int32_t limit or 0.
  return TruncateToInt(std::nearbyint(mapped));  // the default rounding mode sends halves to even
}

int32_t NumberExtensions::Pow(int32_t i, int32_t p) {
  // Results beyond int32_t saturate, so 2 to the 31st gives 2147483647, and 2 to the -1st
  // truncates to 0.
  return TruncateToInt(Pow(static_cast<float>(i), static_cast<float>(p)));
}

// In double, then narrowed: the float power the rest of the game computes with.
float NumberExtensions::Pow(float f, float p) { return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p))); }

}  // namespace Vorlaine::TextHelpers
