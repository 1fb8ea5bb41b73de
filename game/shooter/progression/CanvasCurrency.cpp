/*
 * Keeps the coin counter in step with the balance and animates coins flying towards it. Start ties
 * it to the CurrencyManager events: earning or spending restarts the count, while OnEarnCurrency
 * only launches a flight and changes no balance. Coins in flight are listed in m_CurrencyPoolUsed
 * until ReturnToPool hands them back, either on a timer or when another flight begins.
 */
#include "game/shooter/progression/CanvasCurrency.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/DataManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/ObjectPool.h"
#include "game/shooter/progression/CurrencyManager.h"
#include "game/util/CountingText.h"

namespace Vorlaine::Shooter {

using Engine::Ease;
using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

namespace {

int Balance() { return Core::DataManager::Instance ? Core::DataManager::Instance->Data().Currency : 0; }

// A point drawn evenly inside the unit sphere.
glm::vec3 InsideUnitSphere() {
  // Points are drawn in the enclosing cube and redrawn when they fall outside the sphere, which
  // keeps the density even. For instance (0.9, 0.9, 0) has a squared length of 1.62 and is
  // rejected, while (0.6, 0.6, 0.5) gives 0.97 and is kept.
  for (;;) {
    const glm::vec3 p(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1) return p;
  }
}

// World positions of UI elements hold once their canvases are laid out.
void LayOut(const Engine::Transform& t) {
  if (auto* canvas = t.GetGameObject().GetComponentInParent<Engine::UI::Canvas>()) canvas->UpdateLayout();
}

}  // namespace

void CanvasCurrency::Start() {
  CurrencyManager* currency = CurrencyManager::Instance;
  if (!currency) {
    Engine::Log::Error("CanvasCurrency", "no CurrencyManager in the scene; the counter does not follow the coins");
    return;
  }
  Listen(currency->OnCurrencyEarned, [this] { UpdateMoneyText(); });
  Listen(currency->OnCurrencySpent, [this] { UpdateMoneyText(); });
  Listen(currency->OnEarnCurrency, [this](int coins) { SpawnCurrency(coins); });
}

void CanvasCurrency::OnEnable() {
  // On showing, the balance is set directly, without counting up to it.
  if (TextHelpers::CountingText* text = m_CurrencyText.Get()) text->SetValue(Balance());
  if (Engine::UI::CanvasGroup* group = m_CanvasGroup.Get()) {
    Engine::DOKill(*group);
    group->SetAlpha(0);
    Engine::DOFade(*group, 1.0f, 0.4f);
  }
}

void CanvasCurrency::UpdateMoneyText() {
  TextHelpers::CountingText* text = m_CurrencyText.Get();
  if (!text) return;
  // Counting starts from the number on display, so a second change during a count does not jump
  // back. With no value yet, both ends are the balance.
  const double shown = text->HasValue() ? text->Value() : Balance();
  text->CountFromTo(shown, Balance(), COUNT_DURATION);
}

void CanvasCurrency::SpawnCurrency(int value) {
  Engine::Transform* from = m_PlaceToSpawn.Get();
  Engine::Transform* to = m_TransformToReach.Get();
  if (!from || !to) {
    Engine::Log::Error("CanvasCurrency", "m_PlaceToSpawn or m_TransformToReach is not set; no coin flight");
    return;
  }
  LayOut(*from);
  LayOut(*to);
  SpawnCurrencyAnimation(value, from->Position(), *to);
}

void CanvasCurrency::SpawnCurrencyAnimation(int count, glm::vec3 origin, const Engine::Transform& target) {
  // A flight still in the air gives its coins back first, so none is lost from the pool.
  CancelInvoke("ReturnToPool");
  ReturnToPool();
  Module::Pooling::ObjectPool* pool = m_CurrencyPool.Get();
  // A count of zero or a missing pool launches nothing, and a pool that runs out ends the loop
  // with fewer coins.
  for (int i = 0; i < count && pool; ++i) {
    Engine::GameObject* coin = pool->PoolTake();
    if (!coin) break;
    Engine::Transform& t = coin->GetTransform();
    // A pooled coin may still carry tweens from an earlier flight, which would fight the new ones
    // over its scale and position.
    Engine::DOKill(t);
    t.SetLocalScale(glm::vec3(0));
    Engine::DOScale(t, 1.0f, 0.3f).SetEase(Ease::OutBack);
    t.SetPosition(origin);
    const glm::vec3 u = InsideUnitSphere();
    const float spread = Engine::Random::Range(-200.0f, 200.0f);
    const float burst = Engine::Random::Range(0.4f, 0.6f);
    // The coin first bursts away from the origin by at most 200 units on each axis: u.x = 0.5 with
    // spread = -200 moves it 100 to the left. Its z is set to 0.
    Engine::DOMove(t, glm::vec3(origin.x + u.x * spread, origin.y + u.y * spread, 0), burst).OnStart([this] { PlaySoundGo(); });
    const float flight = Engine::Random::Range(0.6f, 0.8f);
    Engine::DOMove(t, target.Position(), flight).SetDelay(burst + 0.3f).SetEase(Ease::InBack);
    // Shrinking begins 0.8 s after the burst and ends at 1.2 s, past the latest arrival at 1.1 s.
    // With the longest burst of 0.6 s the coin is done at 1.8 s, inside the 2.2 s of RETURN_DELAY;
    // a shorter delay could cut flights off.
    Engine::DOScale(t, 0.0f, 0.4f).SetDelay(burst + 0.3f + 0.5f).SetEase(Ease::InBack).OnComplete([this] { PlaySoundReached(); });
    m_CurrencyPoolUsed.emplace_back(*coin);
  }
  Invoke("ReturnToPool", RETURN_DELAY, [this] { ReturnToPool(); });
}

void CanvasCurrency::PlaySoundGo() { AudioManager::Play(AudioEvents::CurrencyAppear); }
void CanvasCurrency::PlaySoundReached() { AudioManager::Play(AudioEvents::Currency); }

void CanvasCurrency::ReturnToPool() {
  Module::Pooling::ObjectPool* pool = m_CurrencyPool.Get();
  for (const Engine::Ref<Engine::GameObject>& coin : m_CurrencyPoolUsed)
    if (Engine::GameObject* c = coin.Get(); c && pool && c->ActiveSelf()) pool->PoolReturn(*c);
  m_CurrencyPoolUsed.clear();
}

}  // namespace Vorlaine::Shooter
