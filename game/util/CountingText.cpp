/*
 * Turns numbers into label text and animates them. SetValue and the counting coroutine both store
 * the current value and pass it through Show, Format and Write to the label found on the same
 * object. One coroutine handle is kept, so a new count replaces the one before it.
 */
#include "game/util/CountingText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/util/NumberExtensions.h"
#include "game/util/NumberFormat.h"

namespace Vorlaine::TextHelpers {

std::string FormatUpToDecimals(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "\u221e" : "-\u221e";
  decimals = std::clamp(decimals, 0, 99);
  // Fifteen significant digits, as a double prints, then rounded at the last decimal kept.
  const std::string scientific = fmt::format("{:.14e}", std::fabs(value));
  // Skips the point at index 1, leaving 15 bare digits: 2.345 gives "2345" and eleven zeros, with
  // exponent 0.
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
  const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
  // digits[i] has the weight 10^(exponent - i); keep down to 10^-decimals.
  int keep = exponent + 1 + decimals;
  // The first digit lies more than one place below the last decimal kept, so it cannot round up:
  // 0.004 at one decimal has keep -1. At keep 0 it still can: 0.06 becomes 0.1.
  if (keep < 0) return "0";
  if (keep < static_cast<int>(digits.size())) {
    // 2.345 at two decimals keeps 3 digits; the next is 5, so "234" becomes "235" and the text
    // 2.35.
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    int i = keep - 1;
    for (; up && i >= 0; --i) {
      if (digits[static_cast<size_t>(i)] < '9') {
        ++digits[static_cast<size_t>(i)];
        break;
      }
      digits[static_cast<size_t>(i)] = '0';
    }
    // The carry ran off the front because every kept digit was 9, or none was kept. 9.96 at one
    // decimal goes from "99" to "00" to "100", and the extra digit makes the whole part 10.
    if (up && i < 0) {
      digits.insert(digits.begin(), '1');
      ++keep;
    }
  }
  // Whole part and decimals, padded with zeros where the significant digits end.
  const int wholeDigits = keep - decimals;
  std::string whole, fraction;
  for (int i = 0; i < keep; ++i) {
    const char d = i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0';
    (i < wholeDigits ? whole : fraction) += d;
  }
  // Restores zeros between the point and the first digit: 0.0456 at three decimals keeps "46" with
  // wholeDigits -1, giving 0.046.
  if (wholeDigits < 0) fraction.insert(0, static_cast<size_t>(-wholeDigits), '0');
  // The min covers a whole part of zeros only, where the search finds nothing and the entire
  // string is erased.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.empty()) whole = "0";
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text = whole;
  if (!fraction.empty()) text += NumberFormat::Current().DecimalSeparator + fraction;
  // A value that shows as zero shows no sign.
  if (value < 0 && text.find_first_not_of("0.,") != std::string::npos) text.insert(0, "-");
  return text;
}

void CountingText::Awake() { FindTextComponents(); }

// Keeps the first label of each sort. The found flag is set even when there is none, so the search
// is not repeated on every write.
void CountingText::FindTextComponents() {
  std::vector<Engine::UI::Text*> labels;
  GetGameObject().GetComponents(labels);
  for (Engine::UI::Text* t : labels) {
    if (t->RichText() && !m_TMPText) m_TMPText = t;
    if (!t->RichText() && !m_Text) m_Text = t;
  }
  m_IsTMPText = m_TMPText != nullptr;
  m_TextComponentFound = true;
}

std::string CountingText::Format(double value) {
  if (m_HugeMoneyMode) {
    // The suffix table is built on first use, before the conversion below.
    if (!NumberExtensions::HugeMoneySuffixesInitialized()) NumberExtensions::GenerateHugeMoneySuffixes();
    return NumberExtensions::ToHugeMoneyString(value, m_DecimalCount);
  }
  return FormatUpToDecimals(value, m_DecimalCount);
}

void CountingText::Show(double value) { Write(Format(value)); }

void CountingText::Write(const std::string& text) {
  // Covers a value set before Awake has run.
  if (!m_TextComponentFound) FindTextComponents();
  std::string shown = m_Prefix + text + m_Suffix;
  // The modifier gets the complete text, prefix and suffix included.
  if (m_StringModifier) shown = m_StringModifier(shown);
  if (m_IsTMPText) m_TMPText->SetText(shown);
  else if (m_Text) m_Text->SetText(shown);
}

void CountingText::SetValue(double value) {
  m_CurrentValue = value;
  Show(value);
}

double CountingText::Value() const {
  if (!m_CurrentValue) throw std::logic_error("[CountingText] no value has been set");
  return *m_CurrentValue;
}

void CountingText::CountTo(double value, float duration) {
  if (!m_CurrentValue) {
    Engine::Log::Error("CountingText", "No value set. Set a value first or use CountFromTo");
    return;
  }
  CountFromTo(*m_CurrentValue, value, duration);
}

void CountingText::CountFromTo(double baseValue, double targetValue, float duration) {
  // Two counts running together would both write the value and the label each frame.
  if (m_CurrentRoutine) StopCoroutine(m_CurrentRoutine);
  m_CurrentRoutine = StartCoroutine(CountCoroutine(baseValue, targetValue, duration));
}

Engine::Routine CountingText::CountCoroutine(double fromValue, double toValue, float duration) {
  float clock = 0;
  // A duration of zero or less skips the loop, and the target is shown straight away.
  while (clock < duration) {
    // The clock before this frame's advance: the first frame shows fromValue exactly.
    const double t = std::clamp(clock / duration, 0.0f, 1.0f);
    clock += Engine::Time::DeltaTime();
    // Stored every frame, so a CountTo issued midway starts from the number on screen. From 0 to
    // 100 over 2 seconds, a clock of 0.5 gives 25.
    m_CurrentValue = fromValue + (toValue - fromValue) * t;
    Show(*m_CurrentValue);
    co_await Engine::NextFrame();
  }
  // Inside the loop the clock is still below the duration, so the exact target is only reached
  // here.
  m_CurrentValue = toValue;
  Show(toValue);
  m_CurrentRoutine = {};
}

}  // namespace Vorlaine::TextHelpers
