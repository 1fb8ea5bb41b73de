/*
 * Turns a folder of JSON ship files into checked SpaceShipData records. LoadAll lists and sorts
 * the files, LoadFile reads one, and Parse fills the record entry by entry, using the helpers
 * above it to turn names, colours, gradients and shapes into engine values. What one file cannot
 * show, a repeated or absent Index, is checked by LoadAll.
 */
#include "game/shooter/player/SpaceShipDataLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "game/shooter/player/OverwhelmSkillNames.h"

namespace Vorlaine::Shooter {

using Engine::Json::Fields;
using Engine::Json::Item;
using Module::Pooling::PoolType;

namespace {

constexpr size_t MAX_NAME = 60;
constexpr size_t MAX_DESCRIPTION = 300;
constexpr int MAX_COST = 1'000'000;

// The pools a ship may fire from: the six kinds of player bullet.
constexpr std::array<PoolType, 6> SHIP_BULLETS = {PoolType::BULLET_DEFAULT, PoolType::BULLET_DESTROYER,
                                                    PoolType::BULLET_MINE,    PoolType::PIERCING_BULLET,
                                                    PoolType::BOOMERANG_BULLET, PoolType::BOUNCING_BULLET};

// Shape names a file may use, matched exactly, case included. A kind absent from this table cannot
// be used by a ship, and the array's count must grow with the list.
constexpr std::array<std::pair<std::string_view, Engine::ShapeKind>, 7> SHIP_SHAPES = {{
    {"Circle", Engine::ShapeKind::Circle},
    {"Ring", Engine::ShapeKind::Ring},
    {"Polygon", Engine::ShapeKind::Polygon},
    {"Triangle", Engine::ShapeKind::Triangle},
    {"Star", Engine::ShapeKind::Star},
    {"RoundedBox", Engine::ShapeKind::RoundedBox},
    {"Capsule", Engine::ShapeKind::Capsule},
}};

// Relies on Fail not returning: the line after it would otherwise dereference an empty optional.
// The other helpers rely on this too.
Shooter2D::AudioEvents Audio(const Item& item) {
  const std::string name = item.Text(MAX_NAME);
  const auto e = Shooter2D::AudioEventsFromName(name);
  if (!e) item.Fail(fmt::format("\"{}\" is not a sound event", name));
  return *e;
}

PoolType Bullet(const Item& item) {
  const std::string name = item.Text(MAX_NAME);
  const auto type = Module::Pooling::PoolTypeFromName(name);
  if (!type) item.Fail(fmt::format("\"{}\" is not a pool type", name));
  if (std::find(SHIP_BULLETS.begin(), SHIP_BULLETS.end(), *type) == SHIP_BULLETS.end())
    item.Fail(fmt::format("\"{}\" is not a player bullet", name));
  return *type;
}

std::string OverwhelmSkill(const Item& item) {
  const std::string name = item.Text(MAX_NAME);
  if (std::find(OVERWHELM_SKILL_NAMES.begin(), OVERWHELM_SKILL_NAMES.end(), name) == OVERWHELM_SKILL_NAMES.end())
    item.Fail(fmt::format("\"{}\" is not an overwhelm skill", name));
  return name;
}

// Both a value that is not a string and a string that FromHex rejects fall through to the one
// Fail, which also stands in for a return.
Engine::Color ColorValue(const Item& item) {
  if (item.Value().is_string())
    if (auto c = Engine::Color::FromHex(item.Value().get<std::string>())) return *c;
  item.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + Engine::Json::Describe(item.Value()));
}

// A stop is a [colour, time] pair and becomes two keys at the same time, one for colour and one
// for alpha. [["#35E8FF", 0], ["#35E8FF00", 1]] ends with alpha 0 at time 1.
Engine::Gradient GradientValue(const Item& item) {
  const size_t count = item.List(1, Engine::Gradient::MAX_KEYS);
  std::vector<Engine::GradientColorKey> colors;
  std::vector<Engine::GradientAlphaKey> alphas;
  float previous = 0;
  for (size_t i = 0; i < count; ++i) {
    const Item stop = item.At(i);
    stop.List(2, 2);
    const Engine::Color c = ColorValue(stop.At(0));
    const float t = stop.At(1).Float(0, 1);
    // Equal times pass, which allows a hard step: 0, 0.5, 0.5, 1 is accepted, while 0.6 followed
    // by 0.5 is not. The first stop need not be at 0.
    if (t < previous) stop.Fail("stop times must not decrease");
    previous = t;
    colors.push_back({c, t});
    alphas.push_back({c.a, t});
  }
  return Engine::Gradient(colors, alphas);
}

Engine::Sprite Shape(const Item& item) {
  Fields v = item.Object();
  Engine::Sprite s;
  const std::string kind = v.Text("Shape", MAX_NAME);
  const auto shape = std::find_if(SHIP_SHAPES.begin(), SHIP_SHAPES.end(), [&](const auto& p) { return p.first == kind; });
  if (shape == SHIP_SHAPES.end()) v.Fail("Shape", fmt::format("\"{}\" is not a shape", kind));
  s.kind = shape->second;
  if (auto size = v.Find("Size")) {
    size->List(2, 2);
    s.size = {size->At(0).Float(0.05f, 10), size->At(1).Float(0.05f, 10)};
  }
  // An omitted entry keeps the Sprite's own default, passed in as the fallback. These entries are
  // read whichever Shape was chosen, so a Circle may carry Sides.
  s.sides = v.IntOr("Sides", s.sides, 3, 32);
  s.innerRatio = v.FloatOr("InnerRatio", s.innerRatio, 0, 1);
  s.cornerRadius = v.FloatOr("CornerRadius", s.cornerRadius, 0, 5);
  s.outline = v.FloatOr("Outline", s.outline, 0, 5);
  // Must follow every read above: it can know the accepted entries only from what has been asked
  // for, so a new optional entry read after it would be refused.
  v.RejectUnknown();
  return s;
}


}  // namespace

std::filesystem::path SpaceShipDataLoader::DefaultFolder() {
  // An empty variable counts as unset, and the null test has to come before the dereference. With
  // /data the result is /data/ships.
  const char* assets = std::getenv("VORLAINE_ASSETS");
  return std::filesystem::path(assets && *assets ? assets : "assets") / FOLDER;
}

// Entries are read in this order whatever their order in the text, so the first one to fail here
// is the one reported. None has a fallback, except the optional parts of Visual. OverheatSkill and
// Waves are left empty.
SpaceShipData SpaceShipDataLoader::Parse(std::string_view text, const std::string& source) {
  const nlohmann::json root = Engine::Json::Parse(text, source);
  Fields r(root, source);
  SpaceShipData d;
  // This range, together with the duplicate and gap checks in LoadAll, yields exactly one ship per
  // index.
  d.Index = r.Int("Index", 0, SpaceShipData::SHIP_COUNT - 1);
  d.BGM = Audio(r.Get("BGM"));
  d.BGM_Name = r.Text("BGM_Name", MAX_NAME);
  d.BGM_Author = r.Text("BGM_Author", MAX_NAME);
  d.BulletAudio = Audio(r.Get("BulletAudio"));
  d.Cost = r.Int("Cost", 0, MAX_COST);
  d.UnlockWithCurrency = r.Bool("UnlockWithCurrency");
  d.DashCount = r.Int("DashCount", 0, 10);
  d.LifeCount = r.Int("LifeCount", 1, 10);
  d.Speed = r.Float("Speed", 1, 30);
  d.SpaceShipName_ENG = r.Text("SpaceShipName_ENG", MAX_NAME);
  d.SpaceShipName_FRA = r.Text("SpaceShipName_FRA", MAX_NAME);
  d.SpaceShipOverheatName_FRA = r.Text("SpaceShipOverheatName_FRA", MAX_NAME);
  d.SpaceShipOverheatName_ENG = r.Text("SpaceShipOverheatName_ENG", MAX_NAME);
  d.SpaceShipDescriptionOverHeat_ENG = r.Text("SpaceShipDescriptionOverHeat_ENG", MAX_DESCRIPTION);
  d.SpaceShipDescriptionOverHeat_FRA = r.Text("SpaceShipDescriptionOverHeat_FRA", MAX_DESCRIPTION);
  d.ShootBulletShakeDuration = r.Float("ShootBulletShakeDuration", 0, 1);
  d.ShootBulletShakeStrength = r.Float("ShootBulletShakeStrength", 0, 3);
  d.OverheatPerShoot = r.Float("OverheatPerShoot", 0.001f, 1);
  d.OverheatDuration = r.Float("OverheatDuration", 0.5f, 60);
  d.ShootCooldown = r.Float("ShootCooldown", 0.02f, 5);
  d.BulletType = Bullet(r.Get("BulletType"));
  d.Visual = Shape(r.Get("Visual"));
  d.OverheatSkillName = OverwhelmSkill(r.Get("OverheatSkillName"));
  d.First_Color = ColorValue(r.Get("First_Color"));
  d.Second_Color = ColorValue(r.Get("Second_Color"));
  d.Third_Color = ColorValue(r.Get("Third_Color"));
  d.LifeUsedColor = ColorValue(r.Get("LifeUsedColor"));
  d.LifeColor_Negative = ColorValue(r.Get("LifeColor_Negative"));
  d.LifeUsedColor_Negative = ColorValue(r.Get("LifeUsedColor_Negative"));
  d.DashGradient = GradientValue(r.Get("DashGradient"));
  d.BulletGradient = GradientValue(r.Get("BulletGradient"));
  d.GradientApparition_1 = GradientValue(r.Get("GradientApparition_1"));
  d.GradientApparition_2 = GradientValue(r.Get("GradientApparition_2"));
  d.GradientApparition_3 = GradientValue(r.Get("GradientApparition_3"));
  d.GradientApparition_4 = GradientValue(r.Get("GradientApparition_4"));
  d.GradientApparition_5 = GradientValue(r.Get("GradientApparition_5"));
  d.FloorColor = ColorValue(r.Get("FloorColor"));
  d.GradientHit = GradientValue(r.Get("GradientHit"));
  d.EnemyDestroyGradient_1 = GradientValue(r.Get("EnemyDestroyGradient_1"));
  d.EnemyDestroyGradient_2 = GradientValue(r.Get("EnemyDestroyGradient_2"));
  d.OverheatGradient = GradientValue(r.Get("OverheatGradient"));
  d.OverheatGradient_Negative = GradientValue(r.Get("OverheatGradient_Negative"));
  d.RepulsionGradient_1 = GradientValue(r.Get("RepulsionGradient_1"));
  d.RepulsionGradient_2 = GradientValue(r.Get("RepulsionGradient_2"));
  d.DeathGradient_1 = GradientValue(r.Get("DeathGradient_1"));
  d.DeathGradient_2 = GradientValue(r.Get("DeathGradient_2"));
  d.LaserStartGradient = GradientValue(r.Get("LaserStartGradient"));
  d.LaserGradient_1 = GradientValue(r.Get("LaserGradient_1"));
  d.LaserGradient_2 = GradientValue(r.Get("LaserGradient_2"));
  d.TimePerWave = r.Float("TimePerWave", 1, 600);
  d.BossTime = r.Float("BossTime", 1, 3600);
  d.TimeToGetFastAchievement = r.Int("TimeToGetFastAchievement", 1, 36000);
  d.UseNegative = r.Bool("UseNegative");
  r.RejectUnknown();
  return d;
}

SpaceShipData SpaceShipDataLoader::LoadFile(const std::filesystem::path& file) {
  return Parse(Engine::ReadDataFile(file), file.string());
}

std::vector<SpaceShipData> SpaceShipDataLoader::LoadAll(const std::filesystem::path& folder) {
  std::error_code ec;
  // With an error_code, a missing folder gives false instead of a filesystem exception, so the
  // caller gets a SpaceShipDataError.
  if (!std::filesystem::is_directory(folder, ec))
    throw SpaceShipDataError(folder.string(), "", "is not a folder of ship files");
  std::vector<std::filesystem::path> files;
  // If the folder cannot be opened, the iterator equals the end, the loop does nothing and ec is
  // tested afterwards. The extension match is exact, so .JSON is skipped.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) throw SpaceShipDataError(folder.string(), "", fmt::format("cannot be read ({})", ec.message()));
  // Directory order is unspecified; sorting makes the same bad file fail first on each run.
  std::sort(files.begin(), files.end());

  std::map<int, std::string> owner;  // index -> file
  std::vector<SpaceShipData> ships;
  for (const auto& file : files) {
    SpaceShipData ship = LoadFile(file);
    // emplace leaves an existing entry alone, so on a clash it->second is the earlier file: if
    // a.json and b.json both hold index 2, the error is on b.json and names a.json.
    auto [it, fresh] = owner.emplace(ship.Index, file.string());
    if (!fresh)
      throw SpaceShipDataError(file.string(), "Index", fmt::format("{} is already the index of {}", ship.Index, it->second));
    ships.push_back(std::move(ship));
  }
  for (int i = 0; i < SpaceShipData::SHIP_COUNT; ++i)
    if (!owner.count(i)) throw SpaceShipDataError(folder.string(), "", fmt::format("no ship has index {}", i));
  // File names need not follow the indices; after this sort ships[i].Index == i.
  std::sort(ships.begin(), ships.end(), [](const SpaceShipData& a, const SpaceShipData& b) { return a.Index < b.Index; });
  Engine::Log::Info("SpaceShipData", "loaded {} ships from {}", ships.size(), folder.string());
  return ships;
}

}  // namespace Vorlaine::Shooter
