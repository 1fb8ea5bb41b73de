#pragma once
// How an empty pool grows when a take finds it empty.
#include <cstdint>

namespace Vorlaine::Module::Pooling {

enum class ExtensionMethod : int32_t {
  Add = 0,     // one copy
  Double = 1,  // as many copies as the initial count
};

}  // namespace Vorlaine::Module::Pooling
