#pragma once
// Named sorting layers in drawing order. "Default" is always there with value 0; layers
// named before it draw below it (negative values), layers after it above.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine::SortingLayers {

// Replaces the list; "Default" is added at the end if missing.
void Define(std::initializer_list<std::string_view> names);
// The value of a layer; an unknown name is logged and draws as "Default".
int ValueOf(std::string_view name);
bool Exists(std::string_view name);
// The name of a value, "Default" when no layer has it.
std::string NameOf(int value);

}  // namespace Engine::SortingLayers
