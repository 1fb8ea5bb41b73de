#pragma once
// A fixed label of the progression screens: the text of its key in the record's language,
// shown again each time its screen shows.
#include <string>

#include "engine/core/Component.h"

namespace Vorlaine::Shooter {

class ProgressionLabel : public Engine::Component {
 public:
  explicit ProgressionLabel(std::string key) : m_Key(std::move(key)) {}

  void OnEnable() override;

 private:
  std::string m_Key;
};

}  // namespace Vorlaine::Shooter
