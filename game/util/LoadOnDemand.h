#pragma once
// Resources that a configuration asset loads only when asked: the asset keeps where the
// resource lives (LoadOnDemandInfo, in a slot marked with LoadOnDemand) and a receiving
// field (OnDemand<T>) that holds the loaded resource, or the pending request of an
// asynchronous load, until it is unloaded.
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace Vorlaine::ConfigAssetSuite {

struct LoadOnDemandInfo {
  std::string EditorGUID;
  std::string ResourcePath;  // inside the game's resource folders, without extension
};

// Marks a slot; names the public field that receives the resource.
struct LoadOnDemand {
  std::string FieldName;
};

// A load started asynchronously; the resource is read when first asked for.
template <class T>
class ResourceRequest {
 public:
  explicit ResourceRequest(std::shared_future<std::shared_ptr<const T>> pending) : m_Pending(std::move(pending)) {}
  std::shared_ptr<const T> Asset() const { return m_Pending.get(); }

 private:
  std::shared_future<std::shared_ptr<const T>> m_Pending;
};

template <class T>
struct OnDemand {
  std::shared_ptr<const T> Asset;
  std::optional<ResourceRequest<T>> Request;

  bool IsEmpty() const { return !Asset && !Request; }
  void Reset() {
    Asset.reset();
    Request.reset();
  }
};

// How resources of kind T are read from a resource path; nothing when there is none.
template <class T>
using ResourceLoader = std::function<std::shared_ptr<const T>(const std::string& resourcePath)>;

}  // namespace Vorlaine::ConfigAssetSuite
