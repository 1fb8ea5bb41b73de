/*
 * Maps layer names to drawing values through one shared table: a layer's value is its position
 * minus that of "Default".
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::SortingLayers {
namespace {

struct Table {
  std::vector<std::string> names{"Default"};
  int defaultIndex = 0;
};

Table& TheTable() {
  static Table table;
  return table;
}

int IndexOf(std::string_view name) {
  const auto& names = TheTable().names;
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

// A repeated name keeps its first place. {"Back", "Default", "Front"} gives -1, 0 and 1; {"A",
// "B"} gets "Default" appended, so A is -2 and B is -1. Values obtained earlier may mean other
// layers afterwards.
void Define(std::initializer_list<std::string_view> list) {
  Table& table = TheTable();
  table.names.clear();
  for (std::string_view name : list)
    if (IndexOf(name) < 0) table.names.emplace_back(name);
  if (IndexOf("Default") < 0) table.names.emplace_back("Default");
  table.defaultIndex = IndexOf("Default");
}

int ValueOf(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Warning("Render", "unknown sorting layer \"{}\"; drawing it on \"Default\"", name);
    return 0;
  }
  return index - TheTable().defaultIndex;
}

bool Exists(std::string_view name) { return IndexOf(name) >= 0; }

// Undoes ValueOf by adding the offset back; the range check covers values left from a longer list.
std::string NameOf(int value) {
  const Table& table = TheTable();
  const int index = value + table.defaultIndex;
  if (index < 0 || index >= static_cast<int>(table.names.size())) return "Default";
  return table.names[index];
}

}  // namespace Engine::SortingLayers
