// The options record in the key-value store: what each stored text gives, that nothing
// stored is ever lost, and that a failing store costs no option.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/core/OptionsManager.h"
#include "support/FailingStore.h"
#include "support/SceneFixture.h"

using Vorlaine::Core::MouseControl;
using Vorlaine::Core::Options;
using Vorlaine::Core::OptionsManager;

namespace {

// Each test gets its own store, whose reads and writes can be made to fail through flags. The
// fixture installs it before a manager exists and removes it afterwards, as the store instance is
// shared by the whole process.
class OptionsRecordTest : public SceneFixture {
 protected:
  OptionsRecordTest() { Engine::KeyValueStore::SetInstance(store); }
  ~OptionsRecordTest() override { Engine::KeyValueStore::SetInstance(nullptr); }

  // Stands for a game launch: the new manager reads whatever the store holds at that moment. Tests
  // look at Current without stepping a frame, so the record must be read while the component is
  // being added.
  OptionsManager& Start() { return scene.CreateObject("Managers").AddComponent<OptionsManager>(); }
  std::string Stored(std::string_view key = OptionsManager::KEYNAME) {
    // Turns failing reads off for good, not just for this call, so that a test can look at the
    // stored text after a failed read. Call it once the part that needs the failure is over.
    store->failReads = false;
    return store->GetString(key).value_or("<absent>");
  }
  static Options Mouse(MouseControl mouse) {
    Options o;
    o.Mouse = mouse;
    return o;
  }

  std::shared_ptr<FailingStore> store = std::make_shared<FailingStore>();
};

TEST_F(OptionsRecordTest, EachStoredTextGivesOptionsToPlayWith) {
  // 100,000 nested lists, far over the limit of 32. The depth has to be refused while reading,
  // since handling such a text by plain recursion could exhaust the stack.
  const std::string deep = "{\"Comfort\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  struct Case {
    const char* what;
    std::string text;
    MouseControl mouse;
    std::string log;  // a fragment of the one line said, or "" for none
    bool keptAside;   // the whole text is kept under OPTIONS.unreadable
  };
  // Two kinds of trouble are told apart. A readable object with an unusable MouseControl gives the
  // default and one log line, and stays where it is. A text that is not a JSON object is also
  // copied to OPTIONS.unreadable.
  const Case cases[] = {
      {"a stored choice", R"({"MouseControl": "DRAG_JOYSTICKS"})", MouseControl::DRAG_JOYSTICKS, "", false},
      {"the default, stored", R"({"MouseControl": "AIM_AT_POINTER"})", MouseControl::AIM_AT_POINTER, "", false},
      {"no field", "{}", MouseControl::AIM_AT_POINTER, "", false},
      {"a field of a newer build", R"({"Comfort": {"Shake": 0.5}, "MouseControl": "DRAG_JOYSTICKS"})",
       MouseControl::DRAG_JOYSTICKS, "", false},
      {"a value this build does not know", R"({"MouseControl": "TWIN_STICK"})", MouseControl::AIM_AT_POINTER,
       "[Options] \"OPTIONS\" field \"MouseControl\": \"TWIN_STICK\" is none of AIM_AT_POINTER, DRAG_JOYSTICKS; "
       "playing with AIM_AT_POINTER and keeping the stored value",
       false},
      {"a value of the wrong kind", R"({"MouseControl": 1})", MouseControl::AIM_AT_POINTER,
       "\"MouseControl\": a number is none of", false},
      {"a long value", "{\"MouseControl\": \"" + std::string(5000, 'x') + "\"}", MouseControl::AIM_AT_POINTER,
       "\"MouseControl\": \"" + std::string(40, 'x') + "...\" is none of", false},
      {"no JSON", "MouseControl=DRAG_JOYSTICKS", MouseControl::AIM_AT_POINTER,
       "[Save] the record under \"OPTIONS\" cannot be read", true},
      {"cut short", R"({"MouseControl": "DRAG_JOY)", MouseControl::AIM_AT_POINTER,
       "(parse error at line 1, column 27: syntax error while parsing value - invalid string: missing closing quote",
       true},
      {"a long string cut short", "{\"MouseControl\": \"" + std::string(5000, 'x'), MouseControl::AIM_AT_POINTER,
       "xxx...); kept it under \"OPTIONS.unreadable\"", true},
      {"empty", "", MouseControl::AIM_AT_POINTER, "cannot be read", true},
      {"a list", R"(["DRAG_JOYSTICKS"])", MouseControl::AIM_AT_POINTER, "(an array where an object was expected)",
       true},
      {"a bare value", R"("DRAG_JOYSTICKS")", MouseControl::AIM_AT_POINTER,
       "(\"DRAG_JOYSTICKS\" where an object was expected)", true},
      {"nested absurdly deep", deep, MouseControl::AIM_AT_POINTER, "(values nested more than 32 deep)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the copy left by the case before, which would otherwise fail the check for "<absent>".
    store->DeleteKey("OPTIONS.unreadable");
    store->SetString(OptionsManager::KEYNAME, c.text);
    Engine::Log::Capture log;
    OptionsManager& options = Start();
    EXPECT_EQ(options.Current().Mouse, c.mouse);
    if (!c.log.empty()) {
      // An assertion that ends the test, because the next line reads the first entry and must not
      // do so on an empty list.
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_NE(log.Lines()[0].find(c.log), std::string::npos) << log.Lines()[0];
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
    // Holds for unreadable texts as well: they are copied aside, not moved, and the record is
    // replaced only by a later change.
    EXPECT_EQ(Stored(), c.text) << "reading changes nothing stored";
    EXPECT_EQ(Stored("OPTIONS.unreadable"), c.keptAside ? c.text : "<absent>");
    // Removes this manager before the next case starts another one on the same store.
    scene.Destroy(options.GetGameObject());
    StepFrames(1);
  }
}

TEST_F(OptionsRecordTest, NothingIsStoredUntilAnOptionChanges) {
  OptionsManager& options = Start();
  EXPECT_EQ(options.Current(), Options{});
  // Equal to the current options, so it counts as no change and must not create a record.
  options.Set(Options{});
  EXPECT_EQ(Stored(), "<absent>");
  EXPECT_EQ(store->writes, 0);
}

TEST_F(OptionsRecordTest, AChangeTakesEffectAtOnceAndIsStoredAtOnce) {
  OptionsManager& options = Start();
  std::vector<MouseControl> heard;
  // Declared after heard, so it is destroyed first and the listener cannot outlive the vector it
  // writes to.
  Engine::ScopedConnection listening(
      options.OnOptionsChanged.Subscribe([&](const Options& o) { heard.push_back(o.Mouse); }));
  options.Set(Mouse(MouseControl::DRAG_JOYSTICKS));
  EXPECT_EQ(heard, std::vector<MouseControl>{MouseControl::DRAG_JOYSTICKS});
  // Compared as exact text, which fixes the two-space indentation; the tests that compare parsed
  // JSON leave layout and field order open.
  EXPECT_EQ(Stored(), "{\n  \"MouseControl\": \"DRAG_JOYSTICKS\"\n}");
  options.Set(Mouse(MouseControl::AIM_AT_POINTER));
  EXPECT_EQ(Stored(), "{\n  \"MouseControl\": \"AIM_AT_POINTER\"\n}");
  options.Set(Mouse(MouseControl::AIM_AT_POINTER));
  EXPECT_EQ(heard.size(), 2u) << "setting what is already set changes nothing";
}

// A change replaces its own field inside the stored object and leaves Comfort alone, so going back
// to a build that knows Comfort loses nothing.
TEST_F(OptionsRecordTest, StoredFieldsThisBuildCannotTakeOutliveAChange) {
  store->SetString(OptionsManager::KEYNAME, R"({"Comfort": {"Shake": 0.5}, "MouseControl": "DRAG_JOYSTICKS"})");
  OptionsManager& options = Start();
  options.Set(Mouse(MouseControl::AIM_AT_POINTER));
  EXPECT_EQ(nlohmann::json::parse(Stored()),
            nlohmann::json::parse(R"({"Comfort": {"Shake": 0.5}, "MouseControl": "AIM_AT_POINTER"})"));
}

// The copy is made at the start, before Set writes a new record under the main key. Without it,
// the old text would be gone after the first change.
TEST_F(OptionsRecordTest, AnUnreadableRecordStaysAsideWhenTheNextChangeIsStored) {
  store->SetString(OptionsManager::KEYNAME, "<Options/>");
  OptionsManager& options = Start();
  options.Set(Mouse(MouseControl::DRAG_JOYSTICKS));
  EXPECT_EQ(Stored("OPTIONS.unreadable"), "<Options/>");
  EXPECT_EQ(nlohmann::json::parse(Stored()), nlohmann::json::parse(R"({"MouseControl": "DRAG_JOYSTICKS"})"));
}

// A failed write is logged and not thrown to the caller. The new value stays in memory, and the
// next change is written normally once the store works again.
TEST_F(OptionsRecordTest, AStoreThatCannotWriteCostsNoOption) {
  OptionsManager& options = Start();
  store->failWrites = true;
  Engine::Log::Capture log;
  options.Set(Mouse(MouseControl::DRAG_JOYSTICKS));
  EXPECT_TRUE(log.Contains("[Options] could not store \"OPTIONS\": progress.sqlite3: database or disk is full"));
  EXPECT_EQ(options.Current().Mouse, MouseControl::DRAG_JOYSTICKS) << "the change holds for this game";
  store->failWrites = false;
  options.Set(Mouse(MouseControl::AIM_AT_POINTER));
  EXPECT_EQ(nlohmann::json::parse(Stored()), nlohmann::json::parse(R"({"MouseControl": "AIM_AT_POINTER"})"));
}

// Unlike an unreadable text, a failed read leaves nothing to copy aside, so a later write would
// destroy a record nobody has seen. The manager therefore plays with defaults, accepts changes in
// memory and stores none of them.
TEST_F(OptionsRecordTest, ARecordThatCouldNotBeReadIsNeverWrittenOver) {
  store->SetString(OptionsManager::KEYNAME, R"({"MouseControl": "DRAG_JOYSTICKS", "Comfort": {"Shake": 0.5}})");
  store->failReads = true;
  Engine::Log::Capture log;
  OptionsManager& options = Start();
  EXPECT_TRUE(log.Contains("[Options] could not read \"OPTIONS\": progress.sqlite3: disk I/O error"));
  EXPECT_EQ(options.Current(), Options{});
  // Counted after the start, so that the comparison covers just the writes caused by Set.
  const int writes = store->writes;
  options.Set(Mouse(MouseControl::DRAG_JOYSTICKS));
  EXPECT_EQ(options.Current().Mouse, MouseControl::DRAG_JOYSTICKS);
  EXPECT_EQ(store->writes, writes);
  EXPECT_EQ(Stored(), R"({"MouseControl": "DRAG_JOYSTICKS", "Comfort": {"Shake": 0.5}})");
}

}  // namespace
