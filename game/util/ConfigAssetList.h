#pragma once
// A configuration asset listing other configuration assets, found by their lookup name.
#include <concepts>
#include <memory>
#include <string_view>
#include <vector>

#include "game/util/ConfigAssetExtended.h"

namespace Vorlaine::ConfigAssetSuite {

template <class T>
  requires std::derived_from<T, ConfigAssetExtended>
class ConfigAssetList {
 public:
  virtual ~ConfigAssetList() = default;

  const std::vector<std::shared_ptr<T>>& ObjectList() const { return m_ObjectList; }

  // The first entry, in list order, named `name`; empty entries are passed over.
  std::shared_ptr<T> GetObjectByName(std::string_view name) const {
    for (const auto& entry : m_ObjectList)
      if (entry && entry->FileName == name) return entry;
    return nullptr;
  }

  // Each concrete list orders its entries its own way.
  virtual std::vector<std::shared_ptr<T>> GetOrderedObjectList() const = 0;

  // Editor data; may hold empty entries.
  std::vector<std::shared_ptr<T>> m_ObjectList;
};

}  // namespace Vorlaine::ConfigAssetSuite
