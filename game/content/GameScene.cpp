/*
 * Loads the authored data into one GameContent and builds the whole scene from it. `Build` runs in
 * dependency order: systems first, then the managers, then input, whose controls canvas the
 * screens need, then screens, camera, backdrop and ship. Optional test helpers follow, and the
 * opening screen comes last. Several steps reach into what earlier ones made, such as the skill
 * library or the interface manager, so the calls can't be reordered freely.
 */
#include "game/content/GameScene.h"

#include "game/content/Layers.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/UIInputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/content/ArenaBackdrop.h"
#include "game/content/ArenaControls.h"
#include "game/content/AutoPilot.h"
#include "game/content/PoolContent.h"
#include "game/content/OverwhelmTemplates.h"
#include "game/content/OpeningScreen.h"
#include "game/content/QuickStart.h"
#include "game/content/RunReport.h"
#include "game/content/Screens.h"
#include "game/content/WaveContent.h"
#include "game/content/progression/ProgressionScreens.h"
#include "game/content/ShipTemplate.h"
#include "game/content/SkillTemplates.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/InterfaceManager.h"
#include "game/core/OptionsManager.h"
#include "game/core/TimeManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/audio/GameAudio.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/fx/CameraManager.h"
#include "game/shooter/fx/ChangeBackgroundColor.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/FX_Manager.h"
#include "game/shooter/fx/HorizontalFOVLock.h"
#include "game/shooter/fx/NegativeColors.h"
#include "game/shooter/fx/Shaker.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/input/InputWiring.h"
#include "game/shooter/input/MouseControlKey.h"
#include "game/shooter/player/SpaceShipDataLoader.h"
#include "game/shooter/progression/AchievementBook.h"
#include "game/shooter/progression/CurrencyManager.h"
#include "game/shooter/progression/ScreenFocus.h"
#include "game/shooter/progression/SteamSuccessManager.h"
#include "game/shooter/progression/TimeGradeManager.h"
#include "game/shooter/skills/GuardianAngelManager.h"
#include "game/shooter/skills/Library.h"
#include "game/shooter/skills/LifeDropManager.h"
#include "game/shooter/skills/SkillAssets.h"
#include "game/shooter/skills/SkillManager.h"
#include "game/shooter/ui/PointerVisibility.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;
using Engine::Scene;

// Half the arena's width: the camera always shows all of it across.
constexpr float ARENA_HALF_WIDTH = 12.5f;
constexpr float BLOOM_INTENSITY = 5.82f;

// Registers the engine systems and then decides which layers ignore each other. Ignored pairs are
// listed here; a pair that isn't listed keeps the physics world's default.
void AddSystems(Scene& scene) {
  scene.AddSystem<Engine::RenderSystem>(scene, Engine::GraphicsDevice::Current());
  scene.AddSystem<Engine::UI::UiSystem>(scene);
  scene.AddSystem<Engine::InputSystem>(Engine::InputSystem::Options{.feed = &Engine::Application::OnSdlEvent()});
  auto& physics = Engine::PhysicsWorld::Of(scene);
  // The ship's bullets pass through one another and through the ship that fires them.
  physics.IgnoreLayerCollision(Layers::PLAYER_BULLETS, Layers::PLAYER_BULLETS);
  physics.IgnoreLayerCollision(Layers::PLAYER_BULLETS, Layers::PLAYER);
  // Bodies on this layer, the Eye's among them, can overlap without touching.
  physics.IgnoreLayerCollision(Layers::BOUNCE_TARGETS, Layers::BOUNCE_TARGETS);
  // The list leaves out the player's layer, so enemy bullets still meet the ship while they pass
  // the player's bullets, enemy bodies and each other.
  for (int layer : {Layers::PLAYER_BULLETS, Layers::BOUNCE_TARGETS, Layers::ENEMY_BULLETS})
    physics.IgnoreLayerCollision(Layers::ENEMY_BULLETS, layer);
  // Hazards such as the Eye's beam and its blasts ignore bullets, enemy bodies and other hazards.
  // The player's layer is again left out, which is what lets them hurt the ship.
  for (int layer : {Layers::PLAYER_BULLETS, Layers::BOUNCE_TARGETS, Layers::ENEMY_BULLETS, Layers::HAZARDS})
    physics.IgnoreLayerCollision(Layers::HAZARDS, layer);
  // The aim targets exist for the aim ray alone.
  for (int layer = 0; layer < 32; ++layer) physics.IgnoreLayerCollision(Layers::AIM_LOCK, layer);
  // So are the Eye's obstacles, for its beam's ray.
  for (int layer = 0; layer < 32; ++layer) physics.IgnoreLayerCollision(Layers::EYE_LASER_OBSTACLES, layer);
  // And the warnings, for the pilot's eyes.
  for (int layer = 0; layer < 32; ++layer) physics.IgnoreLayerCollision(Layers::WARNINGS, layer);
  // This call and the next are made for their effect alone; their results aren't used.
  Engine::AudioSystem::Of(scene);
  Engine::TweenManager::Current();
}

// The record's owner first: everything after it may read the save in its own start.
GameObject& AddManagers(Scene& scene, GameContent& content) {
  // One object holds nearly all the managers, so code that has it can find any of them with
  // GetComponent, as `Build` does for the interface manager.
  GameObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<Core::DataManager>();
  managers.AddComponent<Core::OptionsManager>();
  managers.AddComponent<Module::Audio::AudioManager>(Module::Audio::GameAudio::ManagerFields());
  managers.AddComponent<Core::GameManager>();
  managers.AddComponent<Localization::LocalizationManager>();
  managers.AddComponent<Shooter::PointerVisibility>();
  // Has to exist before `AddCameraRig` runs, which goes through `Library::Instance` to register
  // the negative colours.
  managers.AddComponent<Shooter::Skills::Library>();
  auto& skills = managers.AddComponent<Shooter::Skills::SkillManager>();
  // Set once the component has been added, so nothing it does while being added can count on the
  // default skills.
  skills.DefaultSkills = content.skills;
  managers.AddComponent<Shooter::Skills::GuardianAngelManager>();
  managers.AddComponent<Shooter::Skills::LifeDropManager>().m_LifePrefab = LifePickUpTemplate();
  managers.AddComponent<Core::TimeManager>();
  managers.AddComponent<Core::PauseManager>();
  managers.AddComponent<Shooter::TimeGradeManager>();
  managers.AddComponent<Shooter::CurrencyManager>();
  managers.AddComponent<Shooter::AchievementBook>();
  managers.AddComponent<Shooter::SteamSuccessManager>();
  managers.AddComponent<Shooter::ScreenFocus>();
  managers.AddComponent<Shooter::ProgressionTexts>(content.progressionTexts);
  managers.AddComponent<Shooter::DAManager>();
  // The pools are filled as soon as their manager exists and before the ship is instantiated.
  AddPools(scene, managers.AddComponent<Module::Pooling::PoolManager>());
  // The sequencer's object is the parent of the running wave; at the origin, so the wave
  // parts stand where the wave files put them.
  scene.CreateObject("EnemyManager").AddComponent<Shooter::EnemyManager>();
  // Handed back for the screens, which are built onto the same managers.
  return managers;
}

// Builds the camera under a rig object, then a separate object for post-processing. It needs the
// managers in place, because it writes into the skill library.
void AddCameraRig(Scene& scene) {
  GameObject& rig = scene.CreateObject("CameraRig");
  GameObject& cameraObject = scene.CreateObject("Main Camera", &rig.GetTransform());
  cameraObject.SetTag("MainCamera");
  // Ten units back from the plane the game is played in, which lies at z 0.
  cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  camera.SetOrthographic(true);
  // On the camera, not the rig: it shakes by skewing the projection, and the rig stays free
  // for the camera moves.
  cameraObject.AddComponent<Shooter::Shaker>();
  cameraObject.AddComponent<Engine::AudioListener>();
  // Wide screens show the whole arena height; narrow ones (tablets) show more above and below.
  auto& lock = cameraObject.AddComponent<Shooter::HorizontalFOVLock>();
  // With half a width of 12.5 the view is 25 across. At 16:9 that makes it about 14.06 high; a 4:3
  // screen keeps the 25 and shows 18.75.
  lock.m_UseReferenceRatio = true;
  lock.m_ReferenceRatio = {16, 9};
  lock.SetHorizontalSize(ARENA_HALF_WIDTH);
  cameraObject.AddComponent<Shooter::ChangeBackgroundColor>().m_Floor = camera;
  auto& negative = cameraObject.AddComponent<Shooter::NegativeColors>();
  // Off at the start; the library keeps a reference, so skill code can switch the effect on later.
  negative.SetEnabled(false);
  Shooter::Skills::Library::Instance->NegativeColor = negative;
  rig.AddComponent<Shooter::CameraManager>();

  GameObject& post = scene.CreateObject("PostProcess");
  auto& volume = post.AddComponent<Engine::PostProcessVolume>();
  volume.bloom.enabled = true;
  volume.bloom.intensity = BLOOM_INTENSITY;
  // Pixels dimmer than this add little or nothing to the bloom, so the strong intensity falls on
  // the bright shapes.
  volume.bloom.threshold = 0.75f;
  auto& fx = post.AddComponent<Shooter::FX_Manager>();
  // Gives the effects manager the volume, so it can change the settings made above while the game
  // runs.
  fx.m_Volume = volume;
}

// Returns the canvas of the on-screen controls.
GameObject& AddInput(Scene& scene, GameContent& content) {
  // Creates the event objects for the UI, then the on-screen controls, then the input manager. The
  // controls come before the manager because it takes its two joysticks from them.
  GameObject& events = scene.CreateObject("EventSystem");
  events.AddComponent<Engine::UI::EventSystem>();
  events.AddComponent<Engine::UIInputModule>();
  ArenaControls controls = AddArenaControls(scene);

  GameObject& inputObject = scene.CreateObject("InputManager");
  // Wired before it wakes, as the editor would have it.
  inputObject.SetActive(false);
  auto& input = inputObject.AddComponent<Shooter::InputManager>();
  input.m_MovementJoystick = controls.movement;
  input.m_AimJoystick = controls.aim;
  auto& player = inputObject.AddComponent<Engine::PlayerInput>();
  // Ownership of the actions leaves `content` here and its pointer is left empty, so a second
  // `Build` needs freshly loaded content.
  player.SetActions(std::move(content.controls));
  // Comes after SetActions, since the wiring connects the manager to the player's actions.
  Shooter::WireInputManager(player, input);
  inputObject.AddComponent<Shooter::MouseControlKey>();
  // Activating the object last lets all three components wake with joysticks, actions and wiring
  // complete.
  inputObject.SetActive(true);
  return *controls.canvas;
}

}  // namespace

// Reads everything before a scene exists, so a bad file stops the start with a message and not
// halfway through a run.
GameContent LoadGameContent() {
  GameContent content;
  content.ships = Shooter::SpaceShipDataLoader::LoadAll();
  // This step and the next work on the ship records, so the ships have to be loaded first.
  LoadWaves(content.ships);
  AttachOverwhelmSkills(content.ships);
  content.skills = Shooter::Skills::LoadSkillAssets(Engine::AssetsDirectory() / "skills.json");
  // The records come from the file; the templates are added to them here in code, so this must
  // follow the load.
  AttachSkillTemplates(content.skills, "skills.json");
  content.controls = Engine::InputActionAsset::LoadFile((Engine::AssetsDirectory() / "input" / "NewControls.json").string());
  // The input front-end is wired to these; a file without them is refused here, by name.
  content.controls->Require("Player", {"Movement", "Dash", "Shoot", "Aim", "Pause"}, {"Gamepad", "KBM"});
  content.texts = Localization::TextTable::Load(Engine::AssetsDirectory() / "texts");
  content.progressionTexts = Shooter::LoadProgressionTexts(Engine::AssetsDirectory() / "texts");
  content.tutorial = Core::TutorialLayout::Load(Engine::AssetsDirectory() / "tutorial.json");
  return content;
}

void GameScene::Build(Scene& scene, GameContent& content, const Engine::AppOptions& options) {
  AddSystems(scene);
  GameObject& managers = AddManagers(scene, content);
  GameObject& controls = AddInput(scene, content);
  AddScreens(scene, managers, controls, content);
  // The interface manager is looked up on the managers object and dereferenced at once.
  // `AddManagers` doesn't add it, so this line depends on `AddScreens` having run first.
  AddProgressionScreens(scene, *managers.GetComponent<Core::InterfaceManager>(), content.ships);
  AddCameraRig(scene);
  AddArenaBackdrop(scene);
  // The ship comes after managers, pools, input and camera, so its components find them all when
  // they start.
  scene.Instantiate(ShipTemplate());
  if (options.quickstart) AddQuickStart(scene, content, options);
  // Nobody holds the controls of a headless quick start.
  if (options.autopilot || (options.headless && options.quickstart)) scene.CreateObject("AutoPilot").AddComponent<AutoPilot>();
  // An empty report option means that no report is wanted, and no object is made for it.
  if (!options.report.empty()) scene.CreateObject("RunReport").AddComponent<RunReport>();
  AddOpeningScreen(scene, options.screen);
}

}  // namespace Vorlaine::Content
