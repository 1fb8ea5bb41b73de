#pragma once
// A configuration asset with a lookup name and resources loaded on demand. A derived asset
// lists its slots, in declaration order, in DeclareOnDemandSlots:
//
//   class ShipLook : public ConfigAssetExtended {
//    public:
//     OnDemand<Engine::Sprite> Icon;
//    private:
//     std::optional<LoadOnDemandInfo> m_IconInfo;
//     void DeclareOnDemandSlots(Slots& slots) override { slots.Add({"Icon"}, m_IconInfo, Icon); }
//   };
//
// Resources come from the loader installed for their kind (SetResourceLoader<T>).
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/util/LoadOnDemand.h"

namespace Vorlaine::ConfigAssetSuite {

class ConfigAssetExtended {
 public:
  virtual ~ConfigAssetExtended() = default;

  std::string FileName;

  // Loads every slot with info (only the one whose marker names `fieldName`, if given)
  // into its receiving field; with `async` the field gets the pending request instead.
  void Load(std::optional<std::string_view> fieldName = std::nullopt, bool async = false);
  // Empties the receiving field of every matching slot.
  void Unload(std::optional<std::string_view> fieldName = std::nullopt);

  // "Assets/Data/Resources/Ships/Drifter.asset" -> "Ships/Drifter"; a path without
  // "Resources/" is returned unchanged.
  static std::string AssetToResourcePath(std::string_view path);

  template <class T>
  static void SetResourceLoader(ResourceLoader<T> loader) {
    Loaders()[std::type_index(typeid(T))] = std::make_shared<ResourceLoader<T>>(std::move(loader));
  }

 protected:
  // Visits the slots of an asset for one Load or Unload.
  class Slots {
   public:
    template <class T>
    void Add(const LoadOnDemand& marker, const std::optional<LoadOnDemandInfo>& info, OnDemand<T>& receiver);

   private:
    friend class ConfigAssetExtended;
    Slots(bool load, std::optional<std::string_view> fieldName, bool async)
        : m_Load(load), m_FieldName(fieldName), m_Async(async) {}
    bool m_Load;
    std::optional<std::string_view> m_FieldName;
    bool m_Async;
  };

  virtual void DeclareOnDemandSlots(Slots& slots) {}

 private:
  static std::unordered_map<std::type_index, std::shared_ptr<void>>& Loaders();
  template <class T>
  static const ResourceLoader<T>* LoaderFor() {
    auto it = Loaders().find(std::type_index(typeid(T)));
    return it == Loaders().end() ? nullptr : static_cast<const ResourceLoader<T>*>(it->second.get());
  }
};

template <class T>
void ConfigAssetExtended::Slots::Add(const LoadOnDemand& marker, const std::optional<LoadOnDemandInfo>& info,
                                     OnDemand<T>& receiver) {
  if (m_FieldName && *m_FieldName != marker.FieldName) return;
  if (!m_Load) {
    receiver.Reset();
    return;
  }
  if (!info) return;
  const ResourceLoader<T>* loader = LoaderFor<T>();
  if (!loader) {
    Engine::Log::Error("ConfigAsset", "no loader for the kind of {}; {} stays unloaded", info->ResourcePath, marker.FieldName);
    return;
  }
  receiver.Reset();
  if (m_Async) {
    receiver.Request.emplace(std::async(std::launch::deferred, *loader, info->ResourcePath).share());
    return;
  }
  receiver.Asset = (*loader)(info->ResourcePath);
  if (!receiver.Asset) Engine::Log::Warning("ConfigAsset", "no resource at {} for {}", info->ResourcePath, marker.FieldName);
}

}  // namespace Vorlaine::ConfigAssetSuite
