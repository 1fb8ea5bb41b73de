#include "engine/input/InputActionAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace Engine {
namespace {

using nlohmann::json;

// Reads one JSON text into an asset, remembering where it is so every error says which
// entry of which file is wrong.
class Reader {
 public:
  explicit Reader(std::string_view source) : m_Source(source) {}

  [[noreturn]] void Fail(std::string_view entry, std::string_view problem) const {
    if (entry.empty()) throw InputAssetError(fmt::format("{}: {}", m_Source, problem));
    throw InputAssetError(fmt::format("{}: {}: {}", m_Source, entry, problem));
  }

  std::string String(const json& obj, const char* key, std::string_view entry, bool required) const {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) {
      if (required) Fail(entry, fmt::format("\"{}\" is missing", key));
      return {};
    }
    if (!it->is_string()) Fail(entry, fmt::format("\"{}\" must be a string, not {}", key, it->type_name()));
    return it->get<std::string>();
  }

  bool Bool(const json& obj, const char* key, std::string_view entry, bool fallback) const {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) Fail(entry, fmt::format("\"{}\" must be true or false, not {}", key, it->type_name()));
    return it->get<bool>();
  }

  const json& Array(const json& obj, const char* key, std::string_view entry, bool required) const {
    static const json empty = json::array();
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) {
      if (required) Fail(entry, fmt::format("\"{}\" is missing", key));
      return empty;
    }
    if (!it->is_array()) Fail(entry, fmt::format("\"{}\" must be an array, not {}", key, it->type_name()));
    return *it;
  }

  void Object(const json& value, std::string_view entry) const {
    if (!value.is_object()) Fail(entry, fmt::format("must be an object, not {}", value.type_name()));
  }

 private:
  std::string m_Source;
};

// Devices of every layout the bindings may name, to check control names against.
const std::vector<std::unique_ptr<InputDevice>>& Prototypes() {
  static const std::vector<std::unique_ptr<InputDevice>> devices = [] {
    std::vector<std::unique_ptr<InputDevice>> d;
    d.push_back(std::make_unique<Keyboard>());
    d.push_back(std::make_unique<Mouse>());
    d.push_back(std::make_unique<Gamepad>(nullptr, -1, "Gamepad"));
    d.push_back(std::make_unique<Joystick>(nullptr, -1, "Joystick"));
    d.push_back(std::make_unique<Touchscreen>());
    return d;
  }();
  return devices;
}

bool IsHidLayout(std::string_view layout) {
  return layout.size() > 5 && ControlPath::EqualsIgnoreCase(layout.substr(0, 5), "HID::");
}

// An empty string when the path names controls that exist; otherwise the problem.
std::string CheckControls(const ControlPath& path) {
  if (IsHidLayout(path.layout)) return {};
  bool layoutKnown = path.layout == "*";
  std::vector<InputControl*> found;
  for (const auto& d : Prototypes()) {
    if (path.layout != "*" && !d->MatchesLayout(path.layout)) continue;
    layoutKnown = true;
    d->FindControls(path, found);
  }
  if (!layoutKnown) return fmt::format("unknown device layout '<{}>'", path.layout);
  if (!found.empty()) return {};
  if (path.usage) return fmt::format("no control of <{}> has the usage '{{{}}}'", path.layout, path.usageName);
  return fmt::format("<{}> has no control '{}'", path.layout, path.control);
}

bool IsKnownLayout(std::string_view layout) {
  if (IsHidLayout(layout)) return true;
  for (const auto& d : Prototypes())
    if (d->MatchesLayout(layout)) return true;
  return false;
}

InputActionType ParseType(const Reader& r, const std::string& text, std::string_view entry) {
  if (text == "Value") return InputActionType::Value;
  if (text == "Button") return InputActionType::Button;
  if (text == "PassThrough") return InputActionType::PassThrough;
  r.Fail(entry, fmt::format("unknown action type \"{}\" (Value, Button or PassThrough)", text));
}

bool IsVectorControlType(std::string_view t) { return t == "Vector2" || t == "Stick" || t == "Dpad"; }

bool IsKnownControlType(std::string_view t) {
  static constexpr std::string_view known[] = {"",    "Any",     "Button",  "Axis",  "Analog", "Digital",
                                               "Key", "Integer", "Vector2", "Stick", "Dpad"};
  return std::find(std::begin(known), std::end(known), t) != std::end(known);
}

// Fills the parsed fields of a composite binding from its path ("2DVector(mode=2)").
void ParseComposite(const Reader& r, InputBinding& b, std::string_view entry) {
  std::vector<NamedParameters> items;
  std::string error;
  if (!ParseNamedList(b.path, items, error) || items.size() != 1)
    r.Fail(entry, error.empty() ? fmt::format("\"{}\" is not one composite", b.path) : error);
  const NamedParameters& c = items.front();
  if (ControlPath::EqualsIgnoreCase(c.name, "2DVector") || ControlPath::EqualsIgnoreCase(c.name, "Dpad")) {
    b.composite = CompositeKind::Vector2D;
    float mode = 0;
    if (!c.Number("mode", mode, error)) r.Fail(entry, error);
    if (mode != 0 && mode != 1 && mode != 2) r.Fail(entry, fmt::format("{}: mode must be 0, 1 or 2", c.name));
    b.compositeMode = static_cast<int>(mode);
  } else if (ControlPath::EqualsIgnoreCase(c.name, "1DAxis") || ControlPath::EqualsIgnoreCase(c.name, "Axis")) {
    b.composite = CompositeKind::Axis1D;
  } else {
    r.Fail(entry, fmt::format("unknown composite \"{}\" (2DVector or 1DAxis)", c.name));
  }
}

int PartIndex(CompositeKind kind, std::string_view name) {
  static constexpr std::string_view vector2[] = {"up", "down", "left", "right"};
  static constexpr std::string_view axis[] = {"negative", "positive"};
  if (kind == CompositeKind::Vector2D) {
    for (int i = 0; i < 4; ++i)
      if (ControlPath::EqualsIgnoreCase(vector2[i], name)) return i;
  } else {
    for (int i = 0; i < 2; ++i)
      if (ControlPath::EqualsIgnoreCase(axis[i], name)) return i;
  }
  return -1;
}

std::string BindingEntry(const InputActionMap& map, size_t index, std::string_view path) {
  return fmt::format("map \"{}\", binding {} (\"{}\")", map.Name(), index, path);
}

}  // namespace

InputActionAsset::~InputActionAsset() {
  // The maps unregister themselves; callbacks from here on would find a dying asset.
  m_Alive.reset();
  m_Maps.clear();
}

std::unique_ptr<InputActionAsset> InputActionAsset::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputAssetError(fmt::format("{}: cannot open the file", path));
  std::ostringstream text;
  text << in.rdbuf();
  return FromJson(text.str(), path);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, std::string_view source) {
  const Reader r(source);
  json root;
  try {
    root = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    // Turn the byte offset into a line and column a person can find.
    const size_t at = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    const size_t line = 1 + std::count(text.begin(), text.begin() + at, '\n');
    const size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    // The library's text repeats the position: keep what follows it.
    const std::string what = e.what();
    const size_t phrase = what.find("parse error");
    const size_t colon = phrase == std::string::npos ? std::string::npos : what.find(": ", phrase);
    r.Fail(fmt::format("line {}, column {}", line, column), colon == std::string::npos ? what : what.substr(colon + 2));
  }
  r.Object(root, "the document");

  auto asset = std::make_unique<InputActionAsset>();
  asset->m_Name = r.String(root, "name", "the document", false);

  // Control schemes first: bindings are checked against their groups.
  const json& schemes = r.Array(root, "controlSchemes", "the document", false);
  for (size_t i = 0; i < schemes.size(); ++i) {
    const std::string entry = fmt::format("control scheme {}", i);
    r.Object(schemes[i], entry);
    InputControlScheme s;
    s.name = r.String(schemes[i], "name", entry, true);
    if (s.name.empty()) r.Fail(entry, "the name is empty");
    const std::string named = fmt::format("control scheme \"{}\"", s.name);
    if (asset->FindControlScheme(s.name)) r.Fail(named, "a second control scheme of that name");
    s.bindingGroup = r.String(schemes[i], "bindingGroup", named, false);
    if (s.bindingGroup.empty()) s.bindingGroup = s.name;
    const json& devices = r.Array(schemes[i], "devices", named, false);
    for (size_t j = 0; j < devices.size(); ++j) {
      const std::string deviceEntry = fmt::format("{}, device {}", named, j);
      r.Object(devices[j], deviceEntry);
      InputControlScheme::DeviceRequirement req;
      req.controlPath = r.String(devices[j], "devicePath", deviceEntry, true);
      if (req.controlPath.size() < 3 || req.controlPath.front() != '<' || req.controlPath.back() != '>')
        r.Fail(deviceEntry, fmt::format("\"{}\" is not a device written \"<Layout>\"", req.controlPath));
      req.layout = req.controlPath.substr(1, req.controlPath.size() - 2);
      if (!IsKnownLayout(req.layout)) r.Fail(deviceEntry, fmt::format("unknown device layout '{}'", req.controlPath));
      req.isOptional = r.Bool(devices[j], "isOptional", deviceEntry, false);
      req.isOR = r.Bool(devices[j], "isOR", deviceEntry, false);
      s.deviceRequirements.push_back(std::move(req));
    }
    asset->m_Schemes.push_back(std::move(s));
  }

  const json& maps = r.Array(root, "maps", "the document", true);
  for (size_t m = 0; m < maps.size(); ++m) {
    const std::string mapEntry = fmt::format("map {}", m);
    r.Object(maps[m], mapEntry);
    const std::string mapName = r.String(maps[m], "name", mapEntry, true);
    if (mapName.empty()) r.Fail(mapEntry, "the name is empty");
    const std::string namedMap = fmt::format("map \"{}\"", mapName);
    if (asset->FindActionMap(mapName)) r.Fail(namedMap, "a second map of that name");
    auto map = std::make_unique<InputActionMap>(*asset, mapName, r.String(maps[m], "id", namedMap, false));

    const json& actions = r.Array(maps[m], "actions", namedMap, true);
    for (size_t a = 0; a < actions.size(); ++a) {
      const std::string actionEntry = fmt::format("{}, action {}", namedMap, a);
      r.Object(actions[a], actionEntry);
      const std::string name = r.String(actions[a], "name", actionEntry, true);
      if (name.empty()) r.Fail(actionEntry, "the name is empty");
      if (name.find('/') != std::string::npos) r.Fail(actionEntry, fmt::format("\"{}\": a name cannot hold '/'", name));
      const std::string namedAction = fmt::format("{}, action \"{}\"", namedMap, name);
      if (map->FindAction(name)) r.Fail(namedAction, "a second action of that name");
      const InputActionType type = ParseType(r, r.String(actions[a], "type", namedAction, true), namedAction);
      auto action = std::make_unique<InputAction>(*map, name, r.String(actions[a], "id", namedAction, false), type);
      action->m_ExpectedControlType = r.String(actions[a], "expectedControlType", namedAction, false);
      if (!IsKnownControlType(action->m_ExpectedControlType))
        r.Fail(namedAction, fmt::format("unknown expected control type \"{}\"", action->m_ExpectedControlType));
      action->m_IsVector = IsVectorControlType(action->m_ExpectedControlType);
      action->m_Processors = r.String(actions[a], "processors", namedAction, false);
      std::string error;
      if (!ParseProcessors(action->m_Processors, action->m_ParsedProcessors, error)) r.Fail(namedAction, error);
      action->m_Interactions = r.String(actions[a], "interactions", namedAction, false);
      if (!action->m_Interactions.empty())
        r.Fail(namedAction, fmt::format("interactions are not supported (\"{}\")", action->m_Interactions));
      action->m_InitialStateCheck = r.Bool(actions[a], "initialStateCheck", namedAction, false);
      action->m_Alive = asset->m_Alive;
      map->m_Actions.push_back(std::move(action));
    }

    const json& bindings = r.Array(maps[m], "bindings", namedMap, true);
    int compositeIndex = -1;  // the composite the parts that follow belong to
    for (size_t i = 0; i < bindings.size(); ++i) {
      const InputBinding* composite = compositeIndex >= 0 ? &map->m_Bindings[compositeIndex] : nullptr;
      r.Object(bindings[i], fmt::format("{}, binding {}", namedMap, i));
      InputBinding b;
      b.path = r.String(bindings[i], "path", fmt::format("{}, binding {}", namedMap, i), true);
      const std::string entry = BindingEntry(*map, i, b.path);
      b.name = r.String(bindings[i], "name", entry, false);
      b.id = r.String(bindings[i], "id", entry, false);
      b.interactions = r.String(bindings[i], "interactions", entry, false);
      b.processors = r.String(bindings[i], "processors", entry, false);
      b.groups = r.String(bindings[i], "groups", entry, false);
      b.action = r.String(bindings[i], "action", entry, false);
      b.isComposite = r.Bool(bindings[i], "isComposite", entry, false);
      b.isPartOfComposite = r.Bool(bindings[i], "isPartOfComposite", entry, false);
      if (b.isComposite && b.isPartOfComposite) r.Fail(entry, "a binding cannot be a composite and a part of one");
      if (!b.interactions.empty()) r.Fail(entry, fmt::format("interactions are not supported (\"{}\")", b.interactions));
      std::string error;
      if (!ParseProcessors(b.processors, b.parsedProcessors, error)) r.Fail(entry, error);

      if (b.isPartOfComposite) {
        if (!composite) r.Fail(entry, "a composite part with no composite before it");
        if (b.action.empty()) b.action = composite->action;
        if (!ControlPath::EqualsIgnoreCase(b.action, composite->action))
          r.Fail(entry, fmt::format("the part is for action \"{}\" but its composite for \"{}\"", b.action, composite->action));
        b.composite = composite->composite;
        b.part = PartIndex(composite->composite, b.name);
        if (b.part < 0)
          r.Fail(entry, fmt::format("\"{}\" is not a part of {} (parts: {})", b.name, composite->path,
                                    composite->composite == CompositeKind::Vector2D ? "up, down, left, right"
                                                                                    : "negative, positive"));
      } else {
        if (b.action.empty()) r.Fail(entry, "the binding names no action");
      }
      if (!map->FindAction(b.action)) r.Fail(entry, fmt::format("no action \"{}\" in the map", b.action));

      if (b.isComposite) {
        ParseComposite(r, b, entry);
      } else {
        if (!ControlPath::Parse(b.path, b.parsedPath, error)) r.Fail(entry, error);
        const std::string problem = CheckControls(b.parsedPath);
        if (!problem.empty()) r.Fail(entry, problem);
      }
      if (!asset->m_Schemes.empty()) {
        std::string_view groups = b.groups;
        while (!groups.empty()) {
          const size_t semi = groups.find(';');
          const std::string_view g = groups.substr(0, semi);
          const bool known = g.empty() || std::any_of(asset->m_Schemes.begin(), asset->m_Schemes.end(), [&](const auto& s) {
                               return ControlPath::EqualsIgnoreCase(s.bindingGroup, g);
                             });
          if (!known) r.Fail(entry, fmt::format("group \"{}\" is no control scheme's binding group", g));
          if (semi == std::string_view::npos) break;
          groups.remove_prefix(semi + 1);
        }
      }
      if (b.isComposite) compositeIndex = static_cast<int>(map->m_Bindings.size());
      else if (!b.isPartOfComposite) compositeIndex = -1;
      map->m_Bindings.push_back(std::move(b));
    }
    asset->m_Maps.push_back(std::move(map));
  }
  return asset;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
  for (const auto& m : m_Maps)
    if (ControlPath::EqualsIgnoreCase(m->Name(), nameOrId) || (!m->Id().empty() && m->Id() == nameOrId)) return m.get();
  if (throwIfNotFound) throw std::out_of_range(fmt::format("no action map '{}' in '{}'", nameOrId, m_Name));
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  const size_t slash = nameOrId.find('/');
  if (slash != std::string_view::npos) {
    if (InputActionMap* map = FindActionMap(nameOrId.substr(0, slash)))
      if (InputAction* a = map->FindAction(nameOrId.substr(slash + 1))) return a;
  } else {
    for (const auto& m : m_Maps)
      if (InputAction* a = m->FindAction(nameOrId)) return a;
  }
  if (throwIfNotFound) throw std::out_of_range(fmt::format("no action '{}' in '{}'", nameOrId, m_Name));
  return nullptr;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
  for (size_t i = 0; i < m_Schemes.size(); ++i)
    if (ControlPath::EqualsIgnoreCase(m_Schemes[i].name, name)) return static_cast<int>(i);
  return -1;
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
  const int i = FindControlSchemeIndex(name);
  return i < 0 ? nullptr : &m_Schemes[i];
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
  action = nullptr;
  auto same = [](const std::string& want, const std::string& have) {
    return want.empty() || ControlPath::EqualsIgnoreCase(want, have);
  };
  for (const auto& m : m_Maps) {
    const auto& bindings = m->Bindings();
    for (size_t i = 0; i < bindings.size(); ++i) {
      const InputBinding& b = bindings[i];
      bool groupOk = mask.groups.empty();
      std::string_view groups = mask.groups;
      while (!groupOk && !groups.empty()) {
        const size_t semi = groups.find(';');
        groupOk = b.HasGroup(groups.substr(0, semi));
        if (semi == std::string_view::npos) break;
        groups.remove_prefix(semi + 1);
      }
      if (groupOk && same(mask.path, b.path) && same(mask.action, b.action) && same(mask.name, b.name) &&
          (mask.id.empty() || mask.id == b.id)) {
        action = m->FindAction(b.action);
        return static_cast<int>(i);
      }
    }
  }
  return -1;
}

bool InputActionAsset::Contains(const InputAction& action) const { return &action.ActionMap().Asset() == this; }

void InputActionAsset::Enable() {
  for (const auto& m : m_Maps) m->Enable();
}

void InputActionAsset::Disable() {
  const std::weak_ptr<char> alive = m_Alive;
  for (size_t i = 0; i < m_Maps.size(); ++i) {
    m_Maps[i]->Disable();
    if (alive.expired()) return;
  }
}

bool InputActionAsset::Enabled() const {
  return std::any_of(m_Maps.begin(), m_Maps.end(), [](const auto& m) { return m->Enabled(); });
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
  m_BindingMask = std::move(mask);
  ResolveEnabledMaps();
}

std::optional<std::vector<InputDevice*>> InputActionAsset::Devices() const {
  if (!m_DeviceFilter) return std::nullopt;
  std::vector<InputDevice*> out;
  if (InputSystem* system = InputSystem::Current())
    for (int id : *m_DeviceFilter)
      if (InputDevice* d = system->FindDevice(id)) out.push_back(d);
  return out;
}

void InputActionAsset::StoreDevices(const std::optional<std::vector<InputDevice*>>& devices) {
  if (!devices) {
    m_DeviceFilter.reset();
    return;
  }
  std::vector<int> ids;
  for (InputDevice* d : *devices)
    if (d) ids.push_back(d->Id());
  m_DeviceFilter = std::move(ids);
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
  StoreDevices(devices);
  ResolveEnabledMaps();
}

void InputActionAsset::SetBindingMaskAndDevices(std::optional<InputBinding> mask,
                                                std::optional<std::vector<InputDevice*>> devices) {
  m_BindingMask = std::move(mask);
  StoreDevices(devices);
  ResolveEnabledMaps();
}

void InputActionAsset::ResolveEnabledMaps() {
  // Actions whose controls went away end now; the rest carry on.
  const std::weak_ptr<char> alive = m_Alive;
  for (size_t i = 0; i < m_Maps.size(); ++i) {
    if (!m_Maps[i]->Enabled()) continue;
    m_Maps[i]->Resolve();
    if (!m_Maps[i]->Evaluate() || alive.expired()) return;
  }
}

}  // namespace Engine
