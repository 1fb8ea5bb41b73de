/*
 * Looks up a text component on its own object once at start and writes the version there; without
 * one it does nothing.
 */
#include "game/shooter/ui/VersionText.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Vorlaine::Shooter {

void VersionText::Start() {
  if (Engine::UI::Text* text = GetGameObject().GetComponent<Engine::UI::Text>())
    text->SetText(std::string("V") + Engine::Application::Version());
}

}  // namespace Vorlaine::Shooter
