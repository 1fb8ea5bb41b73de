/*
 * Maps grades to points and letters through tables indexed by the enum's value, and points back to
 * grades by thresholds. Both table lookups pass through Checked, so a grade cast from a bad number
 * throws instead of reading past a table.
 */
#include "game/shooter/progression/Grade.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Vorlaine::Shooter {
namespace {

constexpr std::array<int, GRADE_COUNT> kPoints = {20, 15, 13, 10, 5};
constexpr std::array<std::string_view, GRADE_COUNT> kLetters = {"S", "A", "B", "C", "D"};

// The comparison is made on the signed value, so a negative grade is caught before it becomes a
// huge index.
size_t Checked(GRADE grade) {
  const auto index = static_cast<int32_t>(grade);
  if (index < 0 || index >= GRADE_COUNT)
    throw std::out_of_range(fmt::format("grade: {} is outside the grades 0..{}", index, GRADE_COUNT - 1));
  return static_cast<size_t>(index);
}

}  // namespace

int GradePoints(GRADE grade) { return kPoints[Checked(grade)]; }

GRADE RankToGrade(int rank) {
  if (rank >= 20) return GRADE::S;
  if (rank >= 15) return GRADE::A;
  if (rank >= 11) return GRADE::B;
  if (rank >= 6) return GRADE::C;
  return GRADE::D;
}

std::string_view RankToString(GRADE grade) { return kLetters[Checked(grade)]; }

// For A, B and D the sum is 15 + 13 + 5 = 33, the average 11, and RankToGrade(11) gives B. The
// empty case must return before the division, which would otherwise be by zero.
int AveragePoints(std::span<const GRADE> grades, int whenEmpty) {
  int sum = 0;
  for (GRADE grade : grades) sum += GradePoints(grade);
  if (grades.empty()) return whenEmpty;
  return sum / static_cast<int>(grades.size());
}

}  // namespace Vorlaine::Shooter
