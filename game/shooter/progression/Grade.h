#pragma once
// The grades of a run, best first, and the two tables between grades and points: a grade's
// points are what gets averaged, and an average of points is shown as a grade again.
#include <cstdint>
#include <span>
#include <string_view>

namespace Vorlaine::Shooter {

enum class GRADE : int32_t { S = 0, A = 1, B = 2, C = 3, D = 4 };

inline constexpr int GRADE_COUNT = 5;

// 20, 15, 13, 10 and 5; a value outside 0..4 throws std::out_of_range naming "grade".
int GradePoints(GRADE grade);
// 20 or more S, 15 to 19 A, 11 to 14 B, 6 to 10 C, 5 or less D.
GRADE RankToGrade(int rank);
// The letter; a value outside 0..4 throws std::out_of_range naming "grade".
std::string_view RankToString(GRADE grade);
// The integer average of the grades' points (rounding down), `whenEmpty` for no grade.
int AveragePoints(std::span<const GRADE> grades, int whenEmpty);

}  // namespace Vorlaine::Shooter
