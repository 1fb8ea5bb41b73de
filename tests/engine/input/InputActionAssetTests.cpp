// Reading action assets: the game's own file and the checks that reject a malformed one.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/input/DefaultInputActions.h"
#include "engine/input/InputActionAsset.h"

using namespace Engine;

namespace {

std::string AssetPath(const char* name) {
  const char* root = std::getenv("VORLAINE_ASSETS");
  return std::string(root ? root : "assets") + "/input/" + name;
}

}  // namespace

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
  const Expected actions[] = {
      {"Movement", InputActionType::Value, true, true}, {"Dash", InputActionType::Button, false, false},
      {"Shoot", InputActionType::Value, false, true},   {"Aim", InputActionType::Value, true, true},
      {"Pause", InputActionType::Button, false, false},
  };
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
  EXPECT_EQ(asset->FindControlSchemeIndex("Gamepad"), 0);
  EXPECT_EQ(asset->FindControlSchemeIndex("KBM"), 1);
  const InputControlScheme* kbm = asset->FindControlScheme("KBM");
  ASSERT_EQ(kbm->deviceRequirements.size(), 1u);
  EXPECT_EQ(kbm->deviceRequirements[0].controlPath, "<Keyboard>");
  EXPECT_FALSE(kbm->deviceRequirements[0].isOptional);
  EXPECT_TRUE(asset->FindControlScheme("Gamepad")->deviceRequirements[0].isOptional);

  InputAction* action = nullptr;
  InputBinding startMask;
  startMask.path = "<Gamepad>/start";
  EXPECT_EQ(asset->FindBinding(startMask, action), 24);
  EXPECT_EQ(action, player->FindAction("Pause"));
  EXPECT_EQ(asset->FindAction("Player/Dash"), player->FindAction("Dash"));
  EXPECT_EQ(asset->FindAction(player->FindAction("Aim")->Id()), player->FindAction("Aim"));
  EXPECT_THROW(asset->FindAction("Player/Jump", true), std::out_of_range);
}

TEST(InputActionAsset, BuiltInUiActionsLoad) {
  DefaultInputActions ui;
  EXPECT_EQ(ui.UI().Navigate().Type(), InputActionType::PassThrough);
  EXPECT_TRUE(ui.UI().Point().IsVector());
  EXPECT_EQ(ui.UI().Submit().Type(), InputActionType::Button);
  EXPECT_FALSE(ui.UI().enabled());
}

// Every problem names the file, the entry and what is wrong.
TEST(InputActionAsset, MalformedAssetsNameFileEntryAndProblem) {
  const std::string actionHead = R"({"name":"T","maps":[{"name":"P","actions":[)";
  const std::string oneAction = R"({"name":"Fire","type":"Button"})";
  auto withBinding = [&](const std::string& binding) {
    return actionHead + oneAction + R"(],"bindings":[)" + binding + "]}]}";
  };
  struct Case {
    const char* what;
    std::string json;
    std::vector<std::string> fragments;
  };
  const Case cases[] = {
      {"syntax", "{\"name\": \"T\",\n  \"maps\": [ }", {"line 2, column", "syntax error"}},
      {"not an object", "[1, 2]", {"the document", "must be an object"}},
      {"no maps", R"({"name":"T"})", {"\"maps\" is missing"}},
      {"maps of wrong type", R"({"maps":{}})", {"\"maps\" must be an array"}},
      {"action type", actionHead + R"({"name":"Fire","type":"Tap"}],"bindings":[]}]})",
       {"map \"P\", action \"Fire\"", "unknown action type \"Tap\""}},
      {"action twice", actionHead + oneAction + "," + oneAction + R"(],"bindings":[]}]})",
       {"action \"Fire\"", "a second action of that name"}},
      {"processor", actionHead + R"({"name":"Fire","type":"Button","processors":"Deadzone"}],"bindings":[]}]})",
       {"action \"Fire\"", "unknown processor 'Deadzone'"}},
      {"processor parameter",
       actionHead + R"j({"name":"Fire","type":"Button","processors":"AxisDeadzone(min=low)"}],"bindings":[]}]})j",
       {"parameter 'min' is not a number"}},
      {"interaction", actionHead + R"({"name":"Fire","type":"Button","interactions":"Hold"}],"bindings":[]}]})",
       {"interactions are not supported"}},
      {"control name", withBinding(R"({"path":"<Keyboard>/spaec","action":"Fire"})"),
       {"binding 0 (\"<Keyboard>/spaec\")", "<Keyboard> has no control 'spaec'"}},
      {"layout", withBinding(R"({"path":"<Keybaord>/space","action":"Fire"})"), {"unknown device layout '<Keybaord>'"}},
      {"path", withBinding(R"({"path":"Keyboard/space","action":"Fire"})"), {"a path starts with '<Layout>' or '*'"}},
      {"action of binding", withBinding(R"({"path":"<Keyboard>/space","action":"Jump"})"), {"no action \"Jump\" in the map"}},
      {"field type", withBinding(R"({"path":"<Keyboard>/space","action":"Fire","isComposite":"no"})"),
       {"\"isComposite\" must be true or false"}},
      {"lonely part", withBinding(R"({"name":"up","path":"<Keyboard>/w","action":"Fire","isPartOfComposite":true})"),
       {"a composite part with no composite before it"}},
      {"part name",
       withBinding(R"({"path":"2DVector","action":"Fire","isComposite":true},)"
                   R"({"name":"top","path":"<Keyboard>/w","action":"Fire","isPartOfComposite":true})"),
       {"\"top\" is not a part of 2DVector"}},
      {"composite", withBinding(R"({"path":"3DVector","action":"Fire","isComposite":true})"),
       {"unknown composite \"3DVector\""}},
      {"group", R"({"maps":[{"name":"P","actions":[{"name":"Fire","type":"Button"}],"bindings":[)"
                R"({"path":"<Keyboard>/space","action":"Fire","groups":"KMB"}]}],)"
                R"("controlSchemes":[{"name":"KBM","bindingGroup":"KBM","devices":[{"devicePath":"<Keyboard>"}]}]})",
       {"group \"KMB\" is no control scheme's binding group"}},
      {"scheme device", R"({"maps":[],"controlSchemes":[{"name":"KBM","devices":[{"devicePath":"Keyboard"}]}]})",
       {"control scheme \"KBM\", device 0", "is not a device written \"<Layout>\""}},
  };
  for (const Case& c : cases) {
    try {
      InputActionAsset::FromJson(c.json, "assets/input/Test.json");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const InputAssetError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("assets/input/Test.json: ", 0), 0u) << c.what << ": " << message;
      for (const std::string& f : c.fragments) EXPECT_NE(message.find(f), std::string::npos) << c.what << ": " << message;
    }
  }
}

TEST(InputActionAsset, MissingFileIsNamed) {
  try {
    InputActionAsset::LoadFile("/nonexistent/Controls.json");
    FAIL();
  } catch (const InputAssetError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/Controls.json: cannot open the file"), std::string::npos);
  }
}
