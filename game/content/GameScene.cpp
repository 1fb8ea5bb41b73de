#include "game/content/GameScene.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"

namespace Vorlaine::Content {
namespace {

void AddSystems(Engine::Scene& scene) {
  scene.AddSystem<Engine::RenderSystem>(scene, Engine::GraphicsDevice::Current());
  Engine::PhysicsWorld::Of(scene);
  Engine::AudioSystem::Of(scene);
  Engine::TweenManager::Current();
}

void AddManagers(Engine::Scene& scene) {
  Engine::GameObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<Core::DataManager>();
  managers.AddComponent<Module::Audio::AudioManager>();
  managers.AddComponent<Core::GameManager>();
}

void AddCamera(Engine::Scene& scene) {
  Engine::GameObject& rig = scene.CreateObject("CameraRig");
  Engine::GameObject& cameraObject = scene.CreateObject("Main Camera", &rig.GetTransform());
  cameraObject.SetTag("MainCamera");
  cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  camera.SetBackgroundColor(Engine::Color(0.035f, 0.03f, 0.07f, 1));
}

}  // namespace

void GameScene::Build(Engine::Scene& scene, const Engine::AppOptions& options) {
  AddSystems(scene);
  AddManagers(scene);
  AddCamera(scene);
}

}  // namespace Vorlaine::Content
