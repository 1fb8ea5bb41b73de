#pragma once
// Shows "V" and the application's version on the label of its object.
#include "engine/core/Component.h"

namespace Vorlaine::Shooter {

class VersionText : public Engine::Component {
 public:
  void Start() override;
};

}  // namespace Vorlaine::Shooter
