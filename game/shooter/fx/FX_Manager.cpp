/*
 * Changes bloom and lens distortion in a post-processing volume. Start takes pointers to the
 * volume's settings and subscribes to the game state and to the player's overheat events. Behave
 * sets the bloom colour when play begins, the overheat handlers tween its strength, and
 * LensDistorsionEffect plays a pulse on request. Each effect first asks HasVolume, since the
 * pointers are only valid while the volume lives.
 */
#include "game/shooter/fx/FX_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter {

using Core::State;

FX_Manager::FX_Manager() { Instance = this; }

FX_Manager::~FX_Manager() {
  if (Instance == this) Instance = nullptr;
}

void FX_Manager::Start() {
  if (Engine::PostProcessVolume* volume = m_Volume.Get()) {
    // These point into the volume and are taken only here, so a volume assigned after Start is not
    // picked up.
    m_LensDistorsion = &volume->lensDistortion;
    m_Bloom = &volume->bloom;
  } else {
    Engine::Log::Warning("FX_Manager", "no post-processing volume set on \"{}\"; no bloom or distortion effects",
                         GetGameObject().Name());
  }
  if (Core::GameManager::Instance) Listen(Core::GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
  else Engine::Log::Warning("FX_Manager", "no GameManager in the scene; the bloom keeps its colour");
  if (PlayerBehaviour* player = PlayerBehaviour::Instance) {
    Listen(player->OnOverHeat, [this] { OverHeatEffect(); });
    Listen(player->OnEndOverHeat, [this] { OverHeatEffectEnd(); });
  } else {
    Engine::Log::Warning("FX_Manager", "no PlayerBehaviour in the scene; no overheat bloom");
  }
}

bool FX_Manager::HasVolume(const char* what) const {
  // The settings live in the volume: once it is gone they must not be touched.
  if (m_Bloom && m_Volume) return true;
  Engine::Log::Warning("FX_Manager", "no post-processing volume; {} skipped", what);
  return false;
}

void FX_Manager::Behave(State state) {
  // The state is tested first, so a missing volume is reported only when play begins and not at
  // each menu change.
  if (state != State::INGAME || !HasVolume("bloom colour")) return;
  const DAManager* palette = DAManager::Instance;
  if (palette && palette->NegativeColor) m_Bloom->color = NEGATIVE_BLOOM_COLOR;
  else if (palette) m_Bloom->color = palette->FirstColor;
  else Engine::Log::Warning("FX_Manager", "no DAManager in the scene; the bloom keeps its colour");
}

void FX_Manager::TweenBloomIntensity(float to) {
  // The lambdas capture this copy of the pointer and not the manager, so the tween does not depend
  // on the manager staying alive.
  Engine::BloomSettings* bloom = m_Bloom;
  // Targets the volume, so the tween ends with it.
  Engine::Tweens::To(*m_Volume, [bloom] { return bloom->intensity; }, [bloom](float v) { bloom->intensity = v; }, to,
                     BLOOM_TWEEN_DURATION);
}

void FX_Manager::OverHeatEffect() {
  if (!HasVolume("overheat bloom")) return;
  m_Bloom->colorOverride = true;
  TweenBloomIntensity(OVERHEAT_BLOOM_INTENSITY);
}

void FX_Manager::OverHeatEffectEnd() {
  if (!HasVolume("overheat bloom end")) return;
  // The override goes off at once, while the intensity takes the length of the tween to return to
  // its default.
  m_Bloom->colorOverride = false;
  TweenBloomIntensity(DEFAULT_BLOOM_INTENSITY);
}

void FX_Manager::LensDistorsionEffect() {
  if (!HasVolume("lens distortion pulse")) return;
  Engine::LensDistortionSettings* lens = m_LensDistorsion;
  auto get = [lens] { return lens->intensity; };
  auto set = [lens](float v) { lens->intensity = v; };
  Engine::Tweens::To(*m_Volume, get, set, LENS_DISTORSION_PEAK, LENS_DISTORSION_IN);
  // Both tweens drive the same value, and the delay lets the rise begin first. The pulse ends at
  // 0, whatever the intensity was before it.
  Engine::Tweens::To(*m_Volume, get, set, 0.0f, LENS_DISTORSION_OUT).SetDelay(LENS_DISTORSION_OUT_DELAY);
}

}  // namespace Vorlaine::Shooter
