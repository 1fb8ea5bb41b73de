#include "game/shooter/player/SpaceShipDataLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace Vorlaine::Shooter {

using nlohmann::json;
using Module::Pooling::PoolType;

namespace {

std::string ShipErrorText(const std::string& file, const std::string& entry, const std::string& problem) {
  return entry.empty() ? fmt::format("{}: {}", file, problem) : fmt::format("{}: entry '{}': {}", file, entry, problem);
}

// The pools a ship may fire from: the six kinds of player bullet.
constexpr std::array<PoolType, 6> SHIP_BULLETS = {PoolType::BULLET_DEFAULT, PoolType::BULLET_DESTROYER,
                                                    PoolType::BULLET_MINE,    PoolType::PIERCING_BULLET,
                                                    PoolType::BOOMERANG_BULLET, PoolType::BOUNCING_BULLET};

constexpr std::array<std::pair<std::string_view, Engine::ShapeKind>, 7> SHIP_SHAPES = {{
    {"Circle", Engine::ShapeKind::Circle},
    {"Ring", Engine::ShapeKind::Ring},
    {"Polygon", Engine::ShapeKind::Polygon},
    {"Triangle", Engine::ShapeKind::Triangle},
    {"Star", Engine::ShapeKind::Star},
    {"RoundedBox", Engine::ShapeKind::RoundedBox},
    {"Capsule", Engine::ShapeKind::Capsule},
}};

// Reads the entries of one ship object, remembering which it read so that anything else
// (a misspelt entry) is reported rather than ignored.
class ShipReader {
 public:
  ShipReader(const json& object, const std::string& file) : m_Object(object), m_File(file) {}

  [[noreturn]] void Fail(const std::string& entry, const std::string& problem) const {
    throw SpaceShipDataError(m_File, entry, problem);
  }

  const json& Get(const std::string& key) {
    m_Read.insert(key);
    auto it = m_Object.find(key);
    if (it == m_Object.end()) Fail(key, "missing");
    return *it;
  }

  int32_t Int(const std::string& key, int32_t min, int32_t max = std::numeric_limits<int32_t>::max()) {
    const json& v = Get(key);
    if (!v.is_number_integer()) Fail(key, fmt::format("expected a whole number, got {}", v.dump()));
    const auto n = v.get<int64_t>();
    if (n < min || n > max)
      Fail(key, max == std::numeric_limits<int32_t>::max() ? fmt::format("{} is below {}", n, min)
                                                           : fmt::format("{} is outside {}..{}", n, min, max));
    return static_cast<int32_t>(n);
  }

  // A number above `bound` (at least `bound` when inclusive) and at most `max`.
  float Float(const std::string& key, float bound, bool inclusive, float max = std::numeric_limits<float>::max()) {
    const json& v = Get(key);
    if (!v.is_number()) Fail(key, fmt::format("expected a number, got {}", v.dump()));
    const double d = v.get<double>();
    if (inclusive ? d < bound : d <= bound)
      Fail(key, fmt::format("{} must be {} {}", d, inclusive ? "at least" : "above", bound));
    if (d > max) Fail(key, fmt::format("{} must be at most {}", d, max));
    return static_cast<float>(d);
  }

  bool Bool(const std::string& key) {
    const json& v = Get(key);
    if (!v.is_boolean()) Fail(key, fmt::format("expected true or false, got {}", v.dump()));
    return v.get<bool>();
  }

  std::string Text(const std::string& key, bool allowEmpty = false) {
    const json& v = Get(key);
    if (!v.is_string()) Fail(key, fmt::format("expected a text, got {}", v.dump()));
    std::string s = v.get<std::string>();
    if (!allowEmpty && s.empty()) Fail(key, "is empty");
    return s;
  }

  Shooter2D::AudioEvents Audio(const std::string& key) {
    const std::string name = Text(key);
    const auto e = Shooter2D::AudioEventsFromName(name);
    if (!e) Fail(key, fmt::format("\"{}\" is not a sound event", name));
    return *e;
  }

  PoolType Bullet(const std::string& key) {
    const std::string name = Text(key);
    const auto type = Module::Pooling::PoolTypeFromName(name);
    if (!type) Fail(key, fmt::format("\"{}\" is not a pool type", name));
    if (std::find(SHIP_BULLETS.begin(), SHIP_BULLETS.end(), *type) == SHIP_BULLETS.end())
      Fail(key, fmt::format("\"{}\" is not a player bullet", name));
    return *type;
  }

  Engine::Color ColorValue(const std::string& key, const json& v) const {
    if (v.is_string())
      if (auto c = Engine::Color::FromHex(v.get<std::string>())) return *c;
    Fail(key, fmt::format("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got {}", v.dump()));
  }
  Engine::Color ColorEntry(const std::string& key) { return ColorValue(key, Get(key)); }

  Engine::Gradient GradientEntry(const std::string& key) {
    const json& v = Get(key);
    if (!v.is_array() || v.empty() || v.size() > Engine::Gradient::MAX_KEYS)
      Fail(key, fmt::format("expected 1 to {} stops [colour, time]", Engine::Gradient::MAX_KEYS));
    std::vector<Engine::GradientColorKey> colors;
    std::vector<Engine::GradientAlphaKey> alphas;
    float previous = -1;
    for (const json& stop : v) {
      if (!stop.is_array() || stop.size() != 2 || !stop[1].is_number())
        Fail(key, fmt::format("a stop is [colour, time], got {}", stop.dump()));
      const Engine::Color c = ColorValue(key, stop[0]);
      const float t = stop[1].get<float>();
      if (t < 0 || t > 1) Fail(key, fmt::format("stop time {} is outside 0..1", t));
      if (t < previous) Fail(key, "stop times must not decrease");
      previous = t;
      colors.push_back({c, t});
      alphas.push_back({c.a, t});
    }
    return Engine::Gradient(colors, alphas);
  }

  Engine::Sprite Shape(const std::string& key) {
    const json& v = Get(key);
    if (!v.is_object()) Fail(key, "expected an object with \"Shape\" and optional \"Size\", \"Sides\", ...");
    Engine::Sprite s;
    static const std::set<std::string> known = {"Shape", "Size", "Sides", "InnerRatio", "CornerRadius", "Outline"};
    for (const auto& [name, _] : v.items())
      if (!known.count(name)) Fail(key, fmt::format("unknown shape setting \"{}\"", name));
    const auto kind = v.find("Shape");
    if (kind == v.end() || !kind->is_string()) Fail(key, "\"Shape\" must name a shape");
    const auto shape = std::find_if(SHIP_SHAPES.begin(), SHIP_SHAPES.end(), [&](const auto& p) { return p.first == kind->get<std::string>(); });
    if (shape == SHIP_SHAPES.end()) Fail(key, fmt::format("\"{}\" is not a shape", kind->get<std::string>()));
    s.kind = shape->second;
    if (auto size = v.find("Size"); size != v.end()) {
      if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number() ||
          (*size)[0].get<float>() <= 0 || (*size)[1].get<float>() <= 0)
        Fail(key, "\"Size\" must be [width, height] above 0");
      s.size = {(*size)[0].get<float>(), (*size)[1].get<float>()};
    }
    auto number = [&](const char* name, float min, float max, float& out) {
      auto it = v.find(name);
      if (it == v.end()) return;
      if (!it->is_number() || it->get<float>() < min || it->get<float>() > max)
        Fail(key, fmt::format("\"{}\" must be a number from {} to {}", name, min, max));
      out = it->get<float>();
    };
    float sides = float(s.sides);
    number("Sides", 3, 32, sides);
    s.sides = int(sides);
    number("InnerRatio", 0, 1, s.innerRatio);
    number("CornerRadius", 0, 10, s.cornerRadius);
    number("Outline", 0, 10, s.outline);
    return s;
  }

  void RejectUnread() const {
    for (const auto& [key, _] : m_Object.items())
      if (!m_Read.count(key)) Fail(key, "unknown entry");
  }

 private:
  const json& m_Object;
  const std::string& m_File;
  std::set<std::string> m_Read;
};

}  // namespace

SpaceShipDataError::SpaceShipDataError(std::string file, std::string entry, std::string problem)
    : std::runtime_error(ShipErrorText(file, entry, problem)),
      m_File(std::move(file)),
      m_Entry(std::move(entry)),
      m_Problem(std::move(problem)) {}

std::filesystem::path SpaceShipDataLoader::DefaultFolder() {
  const char* assets = std::getenv("VORLAINE_ASSETS");
  return std::filesystem::path(assets && *assets ? assets : "assets") / FOLDER;
}

SpaceShipData SpaceShipDataLoader::Parse(std::string_view text, const std::string& source) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    throw SpaceShipDataError(source, "", fmt::format("not valid JSON ({})", e.what()));
  }
  if (!root.is_object()) throw SpaceShipDataError(source, "", "expected one object of ship entries");

  ShipReader r(root, source);
  SpaceShipData d;
  d.Index = r.Int("Index", 0, SpaceShipData::SHIP_COUNT - 1);
  d.BGM = r.Audio("BGM");
  d.BGM_Name = r.Text("BGM_Name");
  d.BGM_Author = r.Text("BGM_Author");
  d.BulletAudio = r.Audio("BulletAudio");
  d.Cost = r.Int("Cost", 0);
  d.UnlockWithCurrency = r.Bool("UnlockWithCurrency");
  d.DashCount = r.Int("DashCount", 0, 10);
  d.LifeCount = r.Int("LifeCount", 1, 10);
  d.Speed = r.Float("Speed", 0, false);
  d.SpaceShipName_ENG = r.Text("SpaceShipName_ENG");
  d.SpaceShipName_FRA = r.Text("SpaceShipName_FRA");
  d.SpaceShipOverheatName_FRA = r.Text("SpaceShipOverheatName_FRA");
  d.SpaceShipOverheatName_ENG = r.Text("SpaceShipOverheatName_ENG");
  d.SpaceShipDescriptionOverHeat_ENG = r.Text("SpaceShipDescriptionOverHeat_ENG");
  d.SpaceShipDescriptionOverHeat_FRA = r.Text("SpaceShipDescriptionOverHeat_FRA");
  d.ShootBulletShakeDuration = r.Float("ShootBulletShakeDuration", 0, true);
  d.ShootBulletShakeStrength = r.Float("ShootBulletShakeStrength", 0, true);
  d.OverheatPerShoot = r.Float("OverheatPerShoot", 0, false, 1);
  d.OverheatDuration = r.Float("OverheatDuration", 0, false);
  d.ShootCooldown = r.Float("ShootCooldown", 0, false);
  d.BulletType = r.Bullet("BulletType");
  d.Visual = r.Shape("Visual");
  d.OverheatSkillName = r.Text("OverheatSkillName");
  d.First_Color = r.ColorEntry("First_Color");
  d.Second_Color = r.ColorEntry("Second_Color");
  d.Third_Color = r.ColorEntry("Third_Color");
  d.LifeUsedColor = r.ColorEntry("LifeUsedColor");
  d.LifeColor_Negative = r.ColorEntry("LifeColor_Negative");
  d.LifeUsedColor_Negative = r.ColorEntry("LifeUsedColor_Negative");
  d.DashGradient = r.GradientEntry("DashGradient");
  d.BulletGradient = r.GradientEntry("BulletGradient");
  d.GradientApparition_1 = r.GradientEntry("GradientApparition_1");
  d.GradientApparition_2 = r.GradientEntry("GradientApparition_2");
  d.GradientApparition_3 = r.GradientEntry("GradientApparition_3");
  d.GradientApparition_4 = r.GradientEntry("GradientApparition_4");
  d.GradientApparition_5 = r.GradientEntry("GradientApparition_5");
  d.FloorColor = r.ColorEntry("FloorColor");
  d.GradientHit = r.GradientEntry("GradientHit");
  d.EnemyDestroyGradient_1 = r.GradientEntry("EnemyDestroyGradient_1");
  d.EnemyDestroyGradient_2 = r.GradientEntry("EnemyDestroyGradient_2");
  d.OverheatGradient = r.GradientEntry("OverheatGradient");
  d.OverheatGradient_Negative = r.GradientEntry("OverheatGradient_Negative");
  d.RepulsionGradient_1 = r.GradientEntry("RepulsionGradient_1");
  d.RepulsionGradient_2 = r.GradientEntry("RepulsionGradient_2");
  d.DeathGradient_1 = r.GradientEntry("DeathGradient_1");
  d.DeathGradient_2 = r.GradientEntry("DeathGradient_2");
  d.LaserStartGradient = r.GradientEntry("LaserStartGradient");
  d.LaserGradient_1 = r.GradientEntry("LaserGradient_1");
  d.LaserGradient_2 = r.GradientEntry("LaserGradient_2");
  d.TimePerWave = r.Float("TimePerWave", 0, false);
  d.BossTime = r.Float("BossTime", 0, false);
  d.TimeToGetFastAchievement = r.Int("TimeToGetFastAchievement", 1);
  d.UseNegative = r.Bool("UseNegative");
  r.RejectUnread();
  return d;
}

SpaceShipData SpaceShipDataLoader::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SpaceShipDataError(file.string(), "", "cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

std::vector<SpaceShipData> SpaceShipDataLoader::LoadAll(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec))
    throw SpaceShipDataError(folder.string(), "", "is not a folder of ship files");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) throw SpaceShipDataError(folder.string(), "", fmt::format("cannot be read ({})", ec.message()));
  std::sort(files.begin(), files.end());

  std::map<int, std::string> owner;  // index -> file
  std::vector<SpaceShipData> ships;
  for (const auto& file : files) {
    SpaceShipData ship = LoadFile(file);
    auto [it, fresh] = owner.emplace(ship.Index, file.string());
    if (!fresh)
      throw SpaceShipDataError(file.string(), "Index", fmt::format("{} is already the index of {}", ship.Index, it->second));
    ships.push_back(std::move(ship));
  }
  for (int i = 0; i < SpaceShipData::SHIP_COUNT; ++i)
    if (!owner.count(i)) throw SpaceShipDataError(folder.string(), "", fmt::format("no ship has index {}", i));
  std::sort(ships.begin(), ships.end(), [](const SpaceShipData& a, const SpaceShipData& b) { return a.Index < b.Index; });
  Engine::Log::Info("SpaceShipData", "loaded {} ships from {}", ships.size(), folder.string());
  return ships;
}

}  // namespace Vorlaine::Shooter
