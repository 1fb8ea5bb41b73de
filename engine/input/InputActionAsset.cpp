/*
 * Builds an input asset from JSON, stopping at the first entry it cannot use, then serves lookups
 * and run-time filtering over the result. FromJson reads control schemes, then each map's actions
 * and bindings, since bindings are checked against both. Layout and control names are checked
 * against a set of prototype devices. A new binding mask or device filter is stored first and then
 * applied by ResolveEnabledMaps, which rebuilds and evaluates the enabled maps. That can run
 * callbacks that destroy the asset, so such loops hold a weak copy of m_Alive and stop when it
 * expires.
 */
#include "engine/input/InputActionAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonFields.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace Engine {
namespace {

using nlohmann::json;

constexpr size_t MAX_NAME = 100;
constexpr size_t MAX_ENTRIES = 256;  // maps, actions, bindings or schemes in one list

// Devices of every layout the bindings may name, to check control names against.
const std::vector<std::unique_ptr<InputDevice>>& Prototypes() {
  // Built once on the first call and shared afterwards. The gamepad and joystick have no platform
  // handle; the functions here use the list just to look up layouts and controls.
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

// Matches the exact spelling, case included. Fail does not return, so no fallback type is needed.
InputActionType ParseType(const Json::Item& item) {
  const std::string text = item.Text(MAX_NAME);
  if (text == "Value") return InputActionType::Value;
  if (text == "Button") return InputActionType::Button;
  if (text == "PassThrough") return InputActionType::PassThrough;
  item.Fail(fmt::format("unknown action type \"{}\" (Value, Button or PassThrough)", text));
}

// Decides m_IsVector, and with it whether ReadSource works with both components or just x; "Any"
// counts as scalar.
bool IsVectorControlType(std::string_view t) { return t == "Vector2" || t == "Stick" || t == "Dpad"; }

bool IsKnownControlType(std::string_view t) {
  static constexpr std::string_view known[] = {"",    "Any",     "Button",  "Axis",  "Analog", "Digital",
                                               "Key", "Integer", "Vector2", "Stick", "Dpad"};
  return std::find(std::begin(known), std::end(known), t) != std::end(known);
}

// Fills the parsed fields of a composite binding from its path ("2DVector(mode=2)").
void ParseComposite(const Json::Item& path, InputBinding& b) {
  std::vector<NamedParameters> items;
  std::string error;
  // Two well-formed entries are refused as well; then there is no parser error to pass on and the
  // message is made here.
  if (!ParseNamedList(b.path, items, error) || items.size() != 1)
    path.Fail(error.empty() ? fmt::format("\"{}\" is not one composite", b.path) : error);
  const NamedParameters& c = items.front();
  if (ControlPath::EqualsIgnoreCase(c.name, "2DVector") || ControlPath::EqualsIgnoreCase(c.name, "Dpad")) {
    b.composite = CompositeKind::Vector2D;
    // Read as a float and compared exactly, so 1.5 is refused and the cast below loses nothing. In
    // ReadSource 0 normalises the vector, 1 leaves the pressed parts as they add up, and 2 reads
    // the parts as analog.
    float mode = 0;
    if (!c.Number("mode", mode, error) || !c.OnlyKnown({"mode"}, error)) path.Fail(error);
    if (mode != 0 && mode != 1 && mode != 2) path.Fail(fmt::format("{}: mode must be 0, 1 or 2", c.name));
    b.compositeMode = static_cast<int>(mode);
  } else if (ControlPath::EqualsIgnoreCase(c.name, "1DAxis") || ControlPath::EqualsIgnoreCase(c.name, "Axis")) {
    b.composite = CompositeKind::Axis1D;
    if (!c.OnlyKnown({}, error)) path.Fail(error);
  } else {
    path.Fail(fmt::format("unknown composite \"{}\" (2DVector or 1DAxis)", c.name));
  }
}

// The position in these tables is the index ReadSource uses: "left" gives 2, and x is part 3 minus
// part 2. Reordering a table would swap directions.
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

// Each binding group named in `groups` (";"-separated) is some scheme's; the unknown one if not.
std::optional<std::string> UnknownGroup(std::string_view groups, const std::vector<InputControlScheme>& schemes) {
  // For "A;;B" it tests A, accepts the empty piece and tests B; the first unknown one is returned
  // as a copy, since g is a view of the caller's text.
  while (!groups.empty()) {
    const size_t semi = groups.find(';');
    const std::string_view g = groups.substr(0, semi);
    const bool known = g.empty() || std::any_of(schemes.begin(), schemes.end(), [&](const auto& s) {
                         return ControlPath::EqualsIgnoreCase(s.bindingGroup, g);
                       });
    if (!known) return std::string(g);
    // npos + 1 wraps to 0, so without this stop the last group would be tested forever.
    if (semi == std::string_view::npos) break;
    groups.remove_prefix(semi + 1);
  }
  return std::nullopt;
}

// One control scheme; `earlier` are the schemes before it.
InputControlScheme ReadScheme(Json::Fields f, const std::vector<InputControlScheme>& earlier) {
  InputControlScheme s;
  s.name = f.Text("name", MAX_NAME);
  // Compared without case because FindControlSchemeIndex does the same and would reach just the
  // first of two such schemes.
  if (std::any_of(earlier.begin(), earlier.end(), [&](const auto& e) { return ControlPath::EqualsIgnoreCase(e.name, s.name); }))
    f.Fail("name", fmt::format("a second control scheme \"{}\"", s.name));
  s.bindingGroup = f.TextOr("bindingGroup", "", MAX_NAME);
  // A scheme that names no group is its own group, so bindings can refer to it by the scheme's
  // name.
  if (s.bindingGroup.empty()) s.bindingGroup = s.name;
  if (auto devices = f.Find("devices")) {
    for (size_t j = 0, n = devices->List(0, MAX_ENTRIES); j < n; ++j) {
      Json::Fields d = devices->At(j).Object();
      InputControlScheme::DeviceRequirement req;
      req.controlPath = d.Text("devicePath", MAX_NAME);
      // Three characters is the shortest form, such as "<X>". "<Gamepad>" has nine, and the seven
      // between the brackets become the layout.
      if (req.controlPath.size() < 3 || req.controlPath.front() != '<' || req.controlPath.back() != '>')
        d.Fail("devicePath", fmt::format("\"{}\" is not a device written \"<Layout>\"", req.controlPath));
      req.layout = req.controlPath.substr(1, req.controlPath.size() - 2);
      if (!IsKnownLayout(req.layout)) d.Fail("devicePath", fmt::format("unknown device layout '{}'", req.controlPath));
      req.isOptional = d.BoolOr("isOptional", false);
      req.isOR = d.BoolOr("isOR", false);
      d.RejectUnknown();
      s.deviceRequirements.push_back(std::move(req));
    }
  }
  f.RejectUnknown();
  return s;
}

}  // namespace

InputActionAsset::~InputActionAsset() {
  // The maps unregister themselves; callbacks from here on would find a dying asset.
  m_Alive.reset();
  // Done here and not left to member destruction, so the other members still exist while the maps
  // go.
  m_Maps.clear();
}

std::unique_ptr<InputActionAsset> InputActionAsset::LoadFile(const std::string& path) {
  return FromJson(ReadDataFile(path), path);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, std::string_view source) {
  const json root = Json::Parse(text, std::string(source));
  Json::Fields doc(root, std::string(source));
  // Each map is constructed with a reference to the asset, so the asset lives on the heap from the
  // start; returning the pointer does not move it.
  auto asset = std::make_unique<InputActionAsset>();
  asset->m_Source = source;
  asset->m_Name = doc.TextOr("name", "", MAX_NAME);

  // Control schemes first: bindings are checked against their groups.
  if (auto schemes = doc.Find("controlSchemes"))
    for (size_t i = 0, n = schemes->List(0, MAX_ENTRIES); i < n; ++i)
      asset->m_Schemes.push_back(ReadScheme(schemes->At(i).Object(), asset->m_Schemes));

  const Json::Item maps = doc.Get("maps");
  for (size_t m = 0, n = maps.List(0, MAX_ENTRIES); m < n; ++m) {
    Json::Fields f = maps.At(m).Object();
    const std::string name = f.Text("name", MAX_NAME);
    // FindActionMap also matches ids, so a name equal to an earlier map's id is refused too.
    if (asset->FindActionMap(name)) f.Fail("name", fmt::format("a second map \"{}\"", name));
    auto map = std::make_unique<InputActionMap>(*asset, name, f.TextOr("id", "", MAX_NAME));
    const Json::Item actions = f.Get("actions");
    // Actions go in before bindings because ReadBinding looks each binding's action up in the map.
    for (size_t a = 0, count = actions.List(0, MAX_ENTRIES); a < count; ++a) ReadAction(actions.At(a).Object(), *map);
    const Json::Item bindings = f.Get("bindings");
    int compositeIndex = -1;  // the composite the parts that follow belong to
    for (size_t b = 0, count = bindings.List(0, MAX_ENTRIES); b < count; ++b)
      ReadBinding(bindings.At(b).Object(), *map, asset->m_Schemes, compositeIndex);
    f.RejectUnknown();
    asset->m_Maps.push_back(std::move(map));
  }
  doc.RejectUnknown();
  return asset;
}

void InputActionAsset::ReadAction(Json::Fields f, InputActionMap& map) {
  const std::string name = f.Text("name", MAX_NAME);
  // FindAction takes a slash as the end of a map name, so "a/b" would be looked up as action b in
  // map a.
  if (name.find('/') != std::string::npos) f.Fail("name", fmt::format("\"{}\": a name cannot hold '/'", name));
  if (map.FindAction(name)) f.Fail("name", fmt::format("a second action \"{}\"", name));
  auto action = std::make_unique<InputAction>(map, name, f.TextOr("id", "", MAX_NAME), ParseType(f.Get("type")));
  action->m_ExpectedControlType = f.TextOr("expectedControlType", "", MAX_NAME);
  if (!IsKnownControlType(action->m_ExpectedControlType))
    f.Fail("expectedControlType", fmt::format("unknown expected control type \"{}\"", action->m_ExpectedControlType));
  action->m_IsVector = IsVectorControlType(action->m_ExpectedControlType);
  action->m_Processors = f.TextOr("processors", "");
  std::string error;
  if (!ParseProcessors(action->m_Processors, action->m_ParsedProcessors, error)) f.Fail("processors", error);
  action->m_Interactions = f.TextOr("interactions", "");
  if (!action->m_Interactions.empty())
    f.Fail("interactions", fmt::format("interactions are not supported (\"{}\")", action->m_Interactions));
  action->m_InitialStateCheck = f.BoolOr("initialStateCheck", false);
  f.RejectUnknown();
  // A default weak_ptr counts as expired, so without this Fire would report the action destroyed
  // after each callback.
  action->m_Alive = map.Asset().m_Alive;
  map.m_Actions.push_back(std::move(action));
}

void InputActionAsset::ReadBinding(Json::Fields f, InputActionMap& map, const std::vector<InputControlScheme>& schemes,
                                   int& compositeIndex) {
  // Points into m_Bindings and is valid only until the push_back at the end, which may move the
  // elements; that is why an index, not a pointer, is carried between calls.
  const InputBinding* composite = compositeIndex >= 0 ? &map.m_Bindings[size_t(compositeIndex)] : nullptr;
  InputBinding b;
  b.path = f.Text("path");
  b.name = f.TextOr("name", "", MAX_NAME);
  b.id = f.TextOr("id", "", MAX_NAME);
  b.interactions = f.TextOr("interactions", "");
  b.processors = f.TextOr("processors", "");
  b.groups = f.TextOr("groups", "");
  b.action = f.TextOr("action", "", MAX_NAME);
  b.isComposite = f.BoolOr("isComposite", false);
  b.isPartOfComposite = f.BoolOr("isPartOfComposite", false);
  f.RejectUnknown();
  if (b.isComposite && b.isPartOfComposite) f.Fail("isPartOfComposite", "a binding cannot be a composite and a part of one");
  if (!b.interactions.empty()) f.Fail("interactions", fmt::format("interactions are not supported (\"{}\")", b.interactions));
  std::string error;
  if (!ParseProcessors(b.processors, b.parsedProcessors, error)) f.Fail("processors", error);

  if (b.isPartOfComposite) {
    if (!composite) f.Fail("isPartOfComposite", "a composite part with no composite before it");
    // A part may leave its action out and inherit it. A different one is refused, because Resolve
    // goes by the composite's action and takes the parts by position.
    if (b.action.empty()) b.action = composite->action;
    if (!ControlPath::EqualsIgnoreCase(b.action, composite->action))
      f.Fail("action", fmt::format("the part is for action \"{}\" but its composite for \"{}\"", b.action, composite->action));
    b.composite = composite->composite;
    b.part = PartIndex(composite->composite, b.name);
    if (b.part < 0)
      f.Fail("name", fmt::format("\"{}\" is not a part of {} (parts: {})", b.name, composite->path,
                                 composite->composite == CompositeKind::Vector2D ? "up, down, left, right"
                                                                                 : "negative, positive"));
  } else if (b.action.empty()) {
    f.Fail("action", "the binding names no action");
  }
  // Resolve matches bindings to actions by name, so a binding to a missing action would otherwise
  // be passed over silently.
  if (!map.FindAction(b.action)) f.Fail("action", fmt::format("no action \"{}\" in the map", b.action));

  const Json::Item path = f.Get("path");
  if (b.isComposite) {
    ParseComposite(path, b);
  } else {
    if (!ControlPath::Parse(b.path, b.parsedPath, error)) path.Fail(error);
    const std::string problem = CheckControls(b.parsedPath);
    if (!problem.empty()) path.Fail(problem);
  }
  // An asset without schemes has nothing to check groups against, so any group passes.
  if (!schemes.empty())
    if (const auto group = UnknownGroup(b.groups, schemes))
      f.Fail("groups", fmt::format("group \"{}\" is no control scheme's binding group", *group));
  // The size before the push is the slot this binding takes: with three bindings stored, the index
  // is 3. Parts leave it alone, while a plain binding resets it, so a part after that is refused.
  if (b.isComposite) compositeIndex = static_cast<int>(map.m_Bindings.size());
  else if (!b.isPartOfComposite) compositeIndex = -1;
  map.m_Bindings.push_back(std::move(b));
}

// Lets calling code state up front what it needs from the asset. Throws at the first missing map,
// action or scheme, with the asset's source in the error.
void InputActionAsset::Require(std::string_view mapName, std::initializer_list<std::string_view> actions,
                               std::initializer_list<std::string_view> schemes) const {
  const InputActionMap* map = FindActionMap(mapName);
  if (!map) throw DataError(m_Source, "maps", fmt::format("no map \"{}\"", mapName));
  for (std::string_view action : actions)
    if (!map->FindAction(action))
      throw DataError(m_Source, "maps", fmt::format("map \"{}\" has no action \"{}\"", mapName, action));
  for (std::string_view scheme : schemes)
    if (!FindControlScheme(scheme)) throw DataError(m_Source, "controlSchemes", fmt::format("no control scheme \"{}\"", scheme));
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
  // Names ignore case, while ids must match exactly. The check for an empty id keeps maps without
  // one from matching an empty query.
  for (const auto& m : m_Maps)
    if (ControlPath::EqualsIgnoreCase(m->Name(), nameOrId) || (!m->Id().empty() && m->Id() == nameOrId)) return m.get();
  if (throwIfNotFound) throw std::out_of_range(fmt::format("no action map '{}' in '{}'", nameOrId, m_Name));
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  // "Player/Dash" looks only in the map Player; plain "Dash" searches the maps in load order and
  // returns the first match.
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

// Returns the index within the map's own binding list, not across the asset; the action tells
// which map that is. Empty mask fields match anything, so a wholly empty mask finds the first
// binding.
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

// Compares the asset by address, so an action of the same name in another loaded copy is not
// contained.
bool InputActionAsset::Contains(const InputAction& action) const { return &action.ActionMap().Asset() == this; }

void InputActionAsset::Enable() {
  for (const auto& m : m_Maps) m->Enable();
}

void InputActionAsset::Disable() {
  // Disabling can cancel actions and run callbacks; if one destroys the asset, m_Maps must not be
  // read again, not even for its size.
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
  // Stored before resolving because InputAction::Resolve reads the mask back from the asset.
  m_BindingMask = std::move(mask);
  ResolveEnabledMaps();
}

std::optional<std::vector<InputDevice*>> InputActionAsset::Devices() const {
  // nullopt means no filter, while an empty list means a filter that matches no device now. Ids
  // whose device cannot be found are left out.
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
  // Ids are kept in place of pointers, so a device that goes away leaves no dangling entry. Null
  // entries are dropped, and a list of nulls becomes an empty filter, which is not the same as
  // none.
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
  // Both are stored before the single resolve; two separate calls would evaluate once with the new
  // mask and the old devices, and could cancel an action in between.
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
    // Evaluate can run callbacks, so after a false result or an expired token neither m_Maps nor
    // another member may be touched.
    if (!m_Maps[i]->Evaluate() || alive.expired()) return;
  }
}

}  // namespace Engine
