#pragma once
// A UI label that shows a number and can roll it from one value to another over time (the
// currency and score counters). The number is written with a prefix and suffix around it,
// as a huge-money text (1.23M) or with up to m_DecimalCount decimals, then passed through
// the optional string modifier.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine::UI {
class Text;
}

namespace Vorlaine::TextHelpers {

using TextModifier = std::function<std::string(const std::string&)>;

class CountingText : public Engine::Component {
 public:
  bool m_HugeMoneyMode = false;
  int32_t m_DecimalCount = 0;
  std::string m_Prefix;
  std::string m_Suffix;

  void Awake() override;

  // Stores the value and shows it at once.
  void SetValue(double value);
  // Counts from the value shown now; logs an error and does nothing when none was set.
  void CountTo(double value, float duration);
  // Stops any running count and counts from baseValue to targetValue.
  void CountFromTo(double baseValue, double targetValue, float duration);
  // The value shown; throws std::logic_error before any value was set.
  double Value() const;
  bool HasValue() const { return m_CurrentValue.has_value(); }
  void SetStringModifier(TextModifier modifier) { m_StringModifier = std::move(modifier); }

  // The text a value is shown as (before prefix, suffix and modifier).
  std::string Format(double value);

 private:
  Engine::Routine CountCoroutine(double fromValue, double toValue, float duration);
  void FindTextComponents();
  void Show(double value);
  void Write(const std::string& text);

  Engine::UI::Text* m_Text = nullptr;     // a plain label (rich text off)
  Engine::UI::Text* m_TMPText = nullptr;  // a rich-text label, preferred
  bool m_IsTMPText = false;
  bool m_TextComponentFound = false;
  std::optional<double> m_CurrentValue;
  TextModifier m_StringModifier;
  Engine::Coroutine m_CurrentRoutine;
};

// `value` with at least one integer digit and up to `decimals` decimals, trailing zeros
// dropped, no group separators, halves rounded away from zero (on its first 15 significant
// digits, as doubles print), the locale's decimal separator.
std::string FormatUpToDecimals(double value, int decimals);

}  // namespace Vorlaine::TextHelpers
