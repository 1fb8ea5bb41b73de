/*
 * Each accessor parses the cell's text anew through the matching StringExtensions converter and
 * keeps no result, so a change to StringValue shows in the next call.
 */
#include "game/module/csv/CSVEntry.h"

#include "game/util/StringExtensions.h"

namespace Vorlaine::Module::CSV {

using TextHelpers::StringExtensions;

int32_t CSVEntry::IntValue() const { return StringExtensions::ToInt(StringValue); }
float CSVEntry::FloatValue() const { return StringExtensions::ToFloat(StringValue); }
double CSVEntry::DoubleValue() const { return StringExtensions::ToDouble(StringValue); }
Decimal CSVEntry::DecimalValue() const { return StringExtensions::ToDecimal(StringValue); }
bool CSVEntry::BoolValue() const { return StringExtensions::ToBool(StringValue); }

}  // namespace Vorlaine::Module::CSV
