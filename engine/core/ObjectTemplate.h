#pragma once
// An object template is a value that builds a fresh hierarchy on a new root object. Pools,
// waves and skills instantiate from templates; a template can be copied freely.
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class GameObject;

class ObjectTemplate {
 public:
  using Builder = std::function<void(GameObject& root)>;

  ObjectTemplate() = default;
  ObjectTemplate(std::string name, Builder build)
      : m_Name(std::move(name)), m_Build(std::make_shared<const Builder>(std::move(build))) {}

  const std::string& Name() const { return m_Name; }
  explicit operator bool() const { return static_cast<bool>(m_Build); }
  void Build(GameObject& root) const { (*m_Build)(root); }

 private:
  std::string m_Name;
  std::shared_ptr<const Builder> m_Build;
};

}  // namespace Engine
