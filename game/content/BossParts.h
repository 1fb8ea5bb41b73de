#pragma once
// What every boss's template has besides the boss itself: the two levels the boss sits
// under (its component removes the group two levels up when the run ends), the title
// banner, the white screen of the last boss's death, the roar and the death explosion with
// its lights. Texts are in the language of the save record when the boss is spawned.
#include "engine/core/ObjectTemplate.h"

namespace Vorlaine::Shooter {
class BaseBossBehaviour;
}

namespace Engine {
class GameObject;
class ParticleSystem;
namespace UI {
class CanvasGroup;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Vorlaine::Content {

struct BossTitle {
  const char* english;
  const char* french;
  const char* taglineEnglish;
  const char* taglineFrench;
};

// The object the boss component goes on, two levels below `group`.
Engine::GameObject& AddBossObject(Engine::GameObject& group, const char* name);
// A canvas of its own; the boss detaches it when it appears.
Engine::UI::CanvasGroup& AddBossTitle(Engine::GameObject& group, const BossTitle& title);
// A full-screen white image, clear until the last boss dies, on a canvas of its own.
Engine::UI::Image& AddWhiteScreen(Engine::GameObject& group);
// Rings and sparks thrown out `reach` units when the boss roars.
Engine::ParticleSystem& AddRoar(Engine::GameObject& at, float reach);
// Sparks, a shockwave and three lights that come on one after the other.
Engine::ObjectTemplate BossExplosionTemplate(float size);
// Gives `boss` (two levels below `group`) its roar, title banner and white screen.
void AddBossShow(Shooter::BaseBossBehaviour& boss, Engine::GameObject& group, const BossTitle& title, float roarReach);

}  // namespace Vorlaine::Content
