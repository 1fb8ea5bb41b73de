#include "game/core/Data.h"

#include "engine/storage/XmlSerializer.h"
#include "game/core/Save.h"

namespace Vorlaine::Core {

Data::Data() {
  static const bool registered = (SaveSystem::Save::m_SaveType = &RecordType(), true);
  (void)registered;
}

const SaveSystem::RecordType& Data::Type() const { return RecordType(); }

const SaveSystem::RecordType& Data::RecordType() {
  // Data adds no field: any record is written as Data by writing its BaseData fields.
  static const SaveSystem::RecordType type{
      XmlName, [](const SaveSystem::BaseData& record) { return Engine::Xml::Serialize(record, XmlName); }};
  return type;
}

}  // namespace Vorlaine::Core
