#pragma once
// The game's save record: BaseData under the type name the stored text has always used.
#include "game/core/BaseData.h"

namespace Vorlaine::Core {

class Data : public SaveSystem::BaseData {
 public:
  static constexpr const char* XmlName = "Data";

  // The first record made makes Data the type that Save stores records as.
  Data();

  const SaveSystem::RecordType& Type() const override;
  static const SaveSystem::RecordType& RecordType();
};

}  // namespace Vorlaine::Core
