// Reading action assets: the game's own file and the checks that reject a malformed one.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <fstream>
#include <string>

#include "engine/input/DefaultInputActions.h"
#include "engine/input/InputActionAsset.h"

using namespace Engine;

namespace {

// The environment variable replaces the asset root; without it the path is relative to the working
// directory, so the tests must then start where an assets folder lies.
std::string AssetPath(const char* name) {
  const char* root = std::getenv("VORLAINE_ASSETS");
  return std::string(root ? root : "assets") + "/input/" + name;
}

}  // namespace

// Pins the shipped controls file to what the test expects: names, types, order and counts. An edit
// to that file that changes one of these has to be matched here.
TEST(InputActionAsset, ReadsTheGameControls) {
  auto asset = InputActionAsset::LoadFile(AssetPath("NewControls.json"));
  EXPECT_EQ(asset->Name(), "New Controls");
  InputActionMap* player = asset->FindActionMap("Player");
  ASSERT_NE(player, nullptr);

  struct Expected {
    const char* name;
    InputActionType type;
    bool vector;
    bool initialStateCheck;
  };
  // Listed in the order of the file, because the loop below compares by index.
  const Expected actions[] = {
      {"Movement", InputActionType::Value, true, true}, {"Dash", InputActionType::Button, false, false},
      {"Shoot", InputActionType::Value, false, true},   {"Aim", InputActionType::Value, true, true},
      {"Pause", InputActionType::Button, false, false},
  };
  // Fatal on purpose: with fewer actions than expected the loop would index past the end of the
  // list.
  ASSERT_EQ(player->Actions().size(), std::size(actions));
  for (size_t i = 0; i < std::size(actions); ++i) {
    const InputAction& a = *player->Actions()[i];
    EXPECT_EQ(a.Name(), actions[i].name);
    EXPECT_EQ(a.Type(), actions[i].type) << a.Name();
    EXPECT_EQ(a.IsVector(), actions[i].vector) << a.Name();
    EXPECT_EQ(a.InitialStateCheck(), actions[i].initialStateCheck) << a.Name();
  }

  // Three WASD-like composites of five entries, ten single bindings.
  EXPECT_EQ(player->Bindings().size(), 3u * 5u + 10u);
  // The index is also an expectation about order: Gamepad has to come before KBM.
  EXPECT_EQ(asset->FindControlSchemeIndex("Gamepad"), 0);
  EXPECT_EQ(asset->FindControlSchemeIndex("KBM"), 1);
  const InputControlScheme* kbm = asset->FindControlScheme("KBM");
  // Fatal too, since the next lines read element 0.
  ASSERT_EQ(kbm->deviceRequirements.size(), 1u);
  EXPECT_EQ(kbm->deviceRequirements[0].controlPath, "<Keyboard>");
  EXPECT_FALSE(kbm->deviceRequirements[0].isOptional);
  EXPECT_TRUE(asset->FindControlScheme("Gamepad")->deviceRequirements[0].isOptional);

  InputAction* action = nullptr;
  // Only the path is filled in, so the mask selects on the path alone. The map has 3 * 5 + 10 = 25
  // bindings, which makes index 24 the last one, and the matching action comes back through the
  // second argument.
  InputBinding startMask;
  startMask.path = "<Gamepad>/start";
  EXPECT_EQ(asset->FindBinding(startMask, action), 24);
  EXPECT_EQ(action, player->FindAction("Pause"));
  // An action can be found by "Map/Action" or by its id, and both give the very object the map
  // holds, so pointers can be compared.
  EXPECT_EQ(asset->FindAction("Player/Dash"), player->FindAction("Dash"));
  EXPECT_EQ(asset->FindAction(player->FindAction("Aim")->Id()), player->FindAction("Aim"));
  // The second argument turns an unknown name into an exception.
  EXPECT_THROW(asset->FindAction("Player/Jump", true), std::out_of_range);
}

TEST(InputActionAsset, BuiltInUiActionsLoad) {
  DefaultInputActions ui;
  EXPECT_EQ(ui.UI().Navigate().Type(), InputActionType::PassThrough);
  EXPECT_TRUE(ui.UI().Point().IsVector());
  EXPECT_EQ(ui.UI().Submit().Type(), InputActionType::Button);
  // Constructing the set does not switch it on; its maps start disabled.
  EXPECT_FALSE(ui.UI().enabled());
}

// Every problem names the file, the entry and what is wrong.
TEST(InputActionAsset, MalformedAssetsNameFileEntryAndProblem) {
  // Ends inside the open actions list, so each case that uses it must add the actions and close
  // the list, the map and the document itself.
  const std::string actionHead = R"({"name":"T","maps":[{"name":"P","actions":[)";
  const std::string oneAction = R"({"name":"Fire","type":"Button"})";
  // Wraps a binding in an otherwise valid map with the one action Fire, so that an error can only
  // come from the binding under test.
  auto withBinding = [&](const std::string& binding) {
    return actionHead + oneAction + R"(],"bindings":[)" + binding + "]}]}";
  };
  // The name in what labels a failure. Every fragment must occur in the message; the rest of the
  // wording is left free.
  struct Case {
    const char* what;
    std::string json;
    std::vector<std::string> fragments;
  };
  const Case cases[] = {
      {"syntax", "{\"name\": \"T\",\n  \"maps\": [ }", {"line 2, column 13: syntax error"}},
      {"not an object", "[1, 2]", {"assets/input/Test.json: expected an object, got a list of 2 items"}},
      {"no maps", R"({"name":"T"})", {"Test.json: maps: missing"}},
      {"maps of wrong type", R"({"maps":{}})", {"Test.json: maps: expected a list, got an object"}},
      {"misspelt field", R"({"name":"T","maps":[],"controlSchemes":[],"version":1})", {"Test.json: version: unknown field"}},
      {"action type", actionHead + R"({"name":"Fire","type":"Tap"}],"bindings":[]}]})",
       {"maps[0].actions[0].type: unknown action type \"Tap\""}},
      {"action twice", actionHead + oneAction + "," + oneAction + R"(],"bindings":[]}]})",
       {"maps[0].actions[1].name: a second action \"Fire\""}},
      {"misspelt action field", actionHead + R"({"name":"Fire","type":"Button","intialStateCheck":true}],"bindings":[]}]})",
       {"maps[0].actions[0].intialStateCheck: unknown field"}},
      {"processor", actionHead + R"({"name":"Fire","type":"Button","processors":"Deadzone"}],"bindings":[]}]})",
       {"maps[0].actions[0].processors: unknown processor 'Deadzone'"}},
      {"processor parameter",
       actionHead + R"j({"name":"Fire","type":"Button","processors":"AxisDeadzone(min=low)"}],"bindings":[]}]})j",
       {"maps[0].actions[0].processors: AxisDeadzone: parameter 'min' is not a number"}},
      {"misspelt processor parameter",
       actionHead + R"j({"name":"Fire","type":"Button","processors":"AxisDeadzone(mni=0.2)"}],"bindings":[]}]})j",
       {"AxisDeadzone: unknown parameter 'mni'"}},
      {"dead zone out of range",
       actionHead + R"j({"name":"Fire","type":"Button","processors":"StickDeadzone(max=3e38)"}],"bindings":[]}]})j",
       {"StickDeadzone: parameter 'max' = 3e38 is outside 0..1"}},
      {"interaction", actionHead + R"({"name":"Fire","type":"Button","interactions":"Hold"}],"bindings":[]}]})",
       {"maps[0].actions[0].interactions: interactions are not supported"}},
      {"control name", withBinding(R"({"path":"<Keyboard>/spaec","action":"Fire"})"),
       {"maps[0].bindings[0].path: <Keyboard> has no control 'spaec'"}},
      {"layout", withBinding(R"({"path":"<Keybaord>/space","action":"Fire"})"), {"unknown device layout '<Keybaord>'"}},
      {"path", withBinding(R"({"path":"Keyboard/space","action":"Fire"})"), {"a path starts with '<Layout>' or '*'"}},
      {"action of binding", withBinding(R"({"path":"<Keyboard>/space","action":"Jump"})"),
       {"maps[0].bindings[0].action: no action \"Jump\" in the map"}},
      {"field type", withBinding(R"({"path":"<Keyboard>/space","action":"Fire","isComposite":"no"})"),
       {"maps[0].bindings[0].isComposite: expected true or false, got \"no\""}},
      // Read as a plain binding, the misspelt part would move the ship by itself.
      {"misspelt binding field",
       withBinding(R"({"path":"2DVector","action":"Fire","isComposite":true},)"
                   R"({"name":"up","path":"<Keyboard>/w","action":"Fire","isPartOfComposit":true})"),
       {"maps[0].bindings[1].isPartOfComposit: unknown field"}},
      {"lonely part", withBinding(R"({"name":"up","path":"<Keyboard>/w","action":"Fire","isPartOfComposite":true})"),
       {"maps[0].bindings[0].isPartOfComposite: a composite part with no composite before it"}},
      {"part name",
       withBinding(R"({"path":"2DVector","action":"Fire","isComposite":true},)"
                   R"({"name":"top","path":"<Keyboard>/w","action":"Fire","isPartOfComposite":true})"),
       {"maps[0].bindings[1].name: \"top\" is not a part of 2DVector"}},
      {"composite", withBinding(R"({"path":"3DVector","action":"Fire","isComposite":true})"),
       {"maps[0].bindings[0].path: unknown composite \"3DVector\""}},
      {"group", R"({"maps":[{"name":"P","actions":[{"name":"Fire","type":"Button"}],"bindings":[)"
                R"({"path":"<Keyboard>/space","action":"Fire","groups":"KMB"}]}],)"
                R"("controlSchemes":[{"name":"KBM","bindingGroup":"KBM","devices":[{"devicePath":"<Keyboard>"}]}]})",
       {"maps[0].bindings[0].groups: group \"KMB\" is no control scheme's binding group"}},
      {"scheme device", R"({"maps":[],"controlSchemes":[{"name":"KBM","devices":[{"devicePath":"Keyboard"}]}]})",
       {"controlSchemes[0].devices[0].devicePath: \"Keyboard\" is not a device written \"<Layout>\""}},
      {"deep", R"({"maps":)" + std::string(100000, '[') + std::string(100000, ']') + "}", {"nested deeper than 32 levels"}},
  };
  for (const Case& c : cases) {
    try {
      // The second argument is the name that error messages must begin with.
      InputActionAsset::FromJson(c.json, "assets/input/Test.json");
      // Reached only if no exception was thrown. ADD_FAILURE does not leave the test, so the
      // remaining cases still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const InputAssetError& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can only match at the very start, so this checks for a
      // prefix.
      EXPECT_EQ(message.rfind("assets/input/Test.json: ", 0), 0u) << c.what << ": " << message;
      for (const std::string& f : c.fragments) EXPECT_NE(message.find(f), std::string::npos) << c.what << ": " << message;
    }
  }
}

// Compares the whole message, since a missing file has no entry to point at: just the path and the
// reason.
TEST(InputActionAsset, MissingFileIsNamed) {
  try {
    InputActionAsset::LoadFile("/nonexistent/Controls.json");
    // Reached when loading succeeds. FAIL also returns from the test, which is fine here with a
    // single case.
    FAIL();
  } catch (const InputAssetError& e) {
    EXPECT_EQ(std::string(e.what()), "/nonexistent/Controls.json: no such file");
  }
}

// A valid asset that lacks what a program's controls are wired to is refused by name.
TEST(InputActionAsset, RequireNamesWhatTheFileLacks) {
  const auto asset = InputActionAsset::LoadFile(AssetPath("NewControls.json"));
  // Names everything the program relies on, maps, actions and schemes, and must pass in silence.
  // It is the counterpart to the refusals below.
  EXPECT_NO_THROW(asset->Require("Player", {"Movement", "Dash", "Shoot", "Aim", "Pause"}, {"Gamepad", "KBM"}));
  const std::string file = AssetPath("NewControls.json");
  // Pairs a call with its exact message, since each call passes different arguments to Require.
  struct Case {
    std::function<void()> require;
    std::string message;
  };
  // The lambdas run later, in the loop, and capture the asset by reference, so it must stay alive
  // until then. In the second case Dash exists and Jump does not, and the message names only Jump.
  const Case cases[] = {
      {[&] { asset->Require("Ship", {}, {}); }, file + ": maps: no map \"Ship\""},
      {[&] { asset->Require("Player", {"Dash", "Jump"}, {}); }, file + ": maps: map \"Player\" has no action \"Jump\""},
      {[&] { asset->Require("Player", {}, {"Touch"}); }, file + ": controlSchemes: no control scheme \"Touch\""},
  };
  for (const Case& c : cases) {
    try {
      c.require();
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const InputAssetError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // A document with an empty list of maps loads without error, yet Require refuses it. Being well
  // formed and being complete are two separate checks.
  const auto empty = InputActionAsset::FromJson(R"({"maps": []})", "input/NewControls.json");
  EXPECT_THROW(empty->Require("Player", {"Dash"}, {}), InputAssetError);
}
