#pragma once
// The widest exact-ish real the language offers, standing in for a 128-bit decimal type:
// 64 bits of mantissa hold every 19-digit decimal whole number exactly.
namespace Vorlaine {
using Decimal = long double;
}
