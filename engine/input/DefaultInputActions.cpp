/*
 * Parses the built-in JSON into an asset of its own for each instance and looks up the UI map and
 * its actions once, so that the accessors only follow stored pointers. The asset must be
 * initialized before the lookups that use it.
 */
#include "engine/input/DefaultInputActions.h"

#include "input/DefaultInputActions.json.h"

namespace Engine {

const char* DefaultInputActions::Json() { return DEFAULTINPUTACTIONS_JSON; }

DefaultInputActions::DefaultInputActions()
    : m_Asset(InputActionAsset::FromJson(DEFAULTINPUTACTIONS_JSON, "built-in UI actions")),
      m_UI(m_Asset->FindActionMap("UI", true)),
      m_Navigate(m_Asset->FindAction("UI/Navigate", true)),
      m_Submit(m_Asset->FindAction("UI/Submit", true)),
      m_Cancel(m_Asset->FindAction("UI/Cancel", true)),
      m_Point(m_Asset->FindAction("UI/Point", true)),
      m_Click(m_Asset->FindAction("UI/Click", true)) {}

}  // namespace Engine
