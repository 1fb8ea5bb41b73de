#pragma once
// One cell of a semicolon-separated table: its raw text, converted on access with the
// lenient parsers (an empty cell reads as 0, "50%" as 0.5).
#include <cstdint>
#include <string>

#include "game/util/Decimal.h"

namespace Vorlaine::Module::CSV {

class CSVEntry {
 public:
  CSVEntry() = default;
  explicit CSVEntry(std::string value) : StringValue(std::move(value)) {}

  std::string StringValue;

  int32_t IntValue() const;
  float FloatValue() const;
  double DoubleValue() const;
  Decimal DecimalValue() const;
  bool BoolValue() const;
  const std::string& ToString() const { return StringValue; }

  bool operator==(const CSVEntry&) const = default;
};

}  // namespace Vorlaine::Module::CSV
