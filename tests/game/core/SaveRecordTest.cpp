/*
 * Checks the save record from its exact stored text, through loading and repair, to the moments
 * when DataManager writes it back. Most tests put a text or a record into an in-memory store, load
 * it directly or through a DataManager, then compare the fields, the stored text and the log. A
 * DataManager loads its record in the first frame after it is added, and writes asked for before
 * that must leave the stored record alone. Repairs such as padding, clamping and adding ship zero
 * are made on the record in memory, while unreadable text is first kept under another key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/SceneFixture.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/core/DataManager.h"
#include "game/core/Save.h"
#include "game/util/StringExtensions.h"

using Vorlaine::Core::Data;
using Vorlaine::Core::DataManager;
using Vorlaine::Core::Language;
using Vorlaine::SaveSystem::BaseData;
using Vorlaine::SaveSystem::Save;
using Vorlaine::SaveSystem::Serializer;

namespace {

// The text of a record with every field at its default, as every build has stored it.
std::string FreshRecordText(std::string_view version) {
  // The version is the one part that varies. Everything else, down to spaces and the self-closing
  // SkinAvailable, is compared byte for byte, so a change here means that the stored format has
  // changed.
  std::string text = fmt::format(
      "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
      "<Data xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
      "  <Version>{}</Version>\n"
      "  <MusicVolume>70</MusicVolume>\n"
      "  <EffectVolume>70</EffectVolume>\n"
      "  <CurrentLanguage>ENGLISH</CurrentLanguage>\n"
      "  <Currency>0</Currency>\n"
      "  <SkinAvailable />\n"
      "  <SkillLevels>\n",
      version);
  // The counts of twelve skill levels, six ranks and six bosses are the same full lengths to which
  // short arrays are padded on loading.
  for (int i = 0; i < 12; ++i) text += "    <int>0</int>\n";
  text += "  </SkillLevels>\n  <Rank>\n";
  for (int i = 0; i < 6; ++i) text += "    <int>0</int>\n";
  text += "  </Rank>\n  <BossDone>\n";
  for (int i = 0; i < 6; ++i) text += "    <boolean>false</boolean>\n";
  text += "  </BossDone>\n  <Tutorial>false</Tutorial>\n  <FirstOverheat>false</FirstOverheat>\n</Data>";
  return text;
}

// Installs a new in-memory store for each test and takes it out of the process-wide slot at the
// end.
class SaveRecord : public SceneFixture {
 protected:
  SaveRecord() { Engine::KeyValueStore::SetInstance(store); }
  ~SaveRecord() override { Engine::KeyValueStore::SetInstance(nullptr); }

  DataManager& StartDataManager() {
    DataManager& manager = scene.CreateObject("DataManager").AddComponent<DataManager>();
    // The record is loaded in this frame. Without it, Data would not yet hold what is stored.
    StepFrames(1);
    return manager;
  }
  // Gives "<absent>" for a missing key, so that a missing record and an empty one look different
  // in a failure.
  std::string Stored(std::string_view key = "SAVE") { return store->GetString(key).value_or("<absent>"); }

  std::shared_ptr<Engine::MemoryKeyValueStore> store = std::make_shared<Engine::MemoryKeyValueStore>();
};

TEST_F(SaveRecord, AFreshRecordIsWrittenInTheStoredLayoutToTheByte) {
  // A record made directly has version 0.0.1. The application's own version appears when loading
  // finds no usable record and starts a fresh one.
  Data fresh;
  EXPECT_EQ(Serializer::Serialize(fresh, Data::RecordType()), FreshRecordText("0.0.1"));
  EXPECT_EQ(Serializer::Serialize(fresh), FreshRecordText("0.0.1"));
  // The text helpers write and read records the same way.
  EXPECT_EQ(Vorlaine::TextHelpers::StringExtensions::XMLSerialize(fresh), FreshRecordText("0.0.1"));
  fresh.Currency = 5;
  Data back = Vorlaine::TextHelpers::StringExtensions::XMLDeserialize<Data>(Serializer::Serialize(fresh));
  EXPECT_EQ(back.Currency, 5);
}

TEST_F(SaveRecord, FirstLaunchStoresAFreshRecordAtOnceAndOwnsShipZeroInMemory) {
  DataManager& manager = StartDataManager();
  EXPECT_EQ(Stored(), FreshRecordText(Engine::Application::Version()));
  // One write in all: ship zero is added to the list in memory afterwards, and the stored text
  // keeps its empty SkinAvailable.
  EXPECT_EQ(store->WriteCount(), 1u);
  Data& data = manager.Data();
  EXPECT_EQ(data.Version, Engine::Application::Version());
  EXPECT_EQ(data.MusicVolume, 70);
  EXPECT_EQ(data.EffectVolume, 70);
  EXPECT_EQ(data.CurrentLanguage, Language::ENGLISH);
  EXPECT_EQ(data.SkinAvailable, std::vector<int32_t>{0});
  EXPECT_FALSE(data.Tutorial);
  // The static accessors must give the very object that the manager holds, not a copy, or changes
  // made through one would not be seen through the other.
  EXPECT_EQ(&BaseData::Instance(), &data);
  EXPECT_EQ(BaseData::GetInstance<Data>(), &data);
}

TEST_F(SaveRecord, AStoredRecordWithoutShipZeroGetsItAppendedOnlyInMemory) {
  Data stored;
  stored.SkinAvailable = {3, 1};
  stored.Currency = 120;
  Save::Store(stored, "SAVE");
  const std::string before = Stored();

  Data& data = StartDataManager().Data();
  // Ship zero goes at the end, so {3, 1} becomes {3, 1, 0} and the stored order is kept.
  EXPECT_EQ(data.SkinAvailable, (std::vector<int32_t>{3, 1, 0}));
  EXPECT_EQ(data.Currency, 120);
  EXPECT_EQ(Stored(), before);
}

TEST_F(SaveRecord, StoringAndLoadingBackKeepsEveryField) {
  // The values differ from the defaults, so a field that is dropped on the way shows up. They are
  // also within range and the arrays have full length, so loading has nothing to repair.
  Data record;
  record.Version = "2.3.4";
  record.MusicVolume = 35;
  record.EffectVolume = 0;
  record.CurrentLanguage = Language::FRANCAIS;
  record.Currency = 987654;
  record.SkinAvailable = {0, 4, 2, 5};
  record.SkillLevels = {1, 2, 3, 0, 0, 4, 0, 0, 5, 0, 0, 6};
  record.Rank = {98, 0, 76, 0, 0, 100};
  record.BossDone = {true, false, true, false, false, true};
  record.Tutorial = true;
  record.FirstOverheat = true;
  Save::Store(record, "SAVE");
  Data loaded = Save::Load<Data>();
  // The casts select the comparison defined for the shared fields of the base.
  EXPECT_EQ(static_cast<const Vorlaine::SaveSystem::BaseDataFields&>(loaded),
            static_cast<const Vorlaine::SaveSystem::BaseDataFields&>(record));
  EXPECT_EQ(loaded.SkinAvailable, (std::vector<int32_t>{0, 4, 2, 5}));
}

TEST_F(SaveRecord, SaveDataLaterWritesTheRecordAsItIsThen) {
  DataManager& manager = StartDataManager();
  // Taken after the start, which has already written the fresh record once.
  const size_t writes = store->WriteCount();
  Engine::Log::Capture log;
  manager.SaveData(0.5f);
  manager.Data().Currency = 10;
  // At 0.4 seconds the delayed write is not yet due; at 0.6 it has happened once. It stores 25,
  // not the 10 that was set first, because the record is turned into text when the delay ends.
  Step(0.4f);
  EXPECT_EQ(store->WriteCount(), writes);
  manager.Data().Currency = 25;
  Step(0.2f);
  EXPECT_EQ(store->WriteCount(), writes + 1);
  EXPECT_THAT(Stored(), testing::HasSubstr("<Currency>25</Currency>"));
  EXPECT_THAT(log.Lines(), testing::ElementsAre("DATA SAVED "));
}

TEST_F(SaveRecord, LoadCallsItsCallbackThenRaisesOnLoaded) {
  std::vector<std::string> calls;
  auto connection = Save::onLoaded.Subscribe([&] { calls.push_back("onLoaded"); });
  Save::Load<Data>([&] { calls.push_back("whenLoad"); });
  Save::Load<Data>();
  // The event is static and the listener refers to a local vector, so a load in a later test would
  // write to a dead object if this stayed connected.
  connection.Disconnect();
  // The callback belongs to the first load alone, while the event is raised by both, which makes
  // three calls.
  EXPECT_THAT(calls, testing::ElementsAre("whenLoad", "onLoaded", "onLoaded"));
}

// Also covers line endings, tabs and a self-closing Rank that the game does not write itself.
// Missing fields keep their defaults, and arrays that are present but short are filled up with
// zero or false.
TEST_F(SaveRecord, AHandWrittenRecordWithGapsLoadsWithDefaultsAndFullArrays) {
  store->SetString("SAVE",
                   "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
                   "<Data xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
                   "\t<Currency>450</Currency>\r\n"
                   "\t<SkinAvailable><int>2</int><int>0</int></SkinAvailable>\r\n"
                   "\t<SkillLevels><int>3</int><int>1</int></SkillLevels>\r\n"
                   "\t<BossDone><boolean>true</boolean></BossDone>\r\n"
                   "\t<Rank/>\r\n"
                   "\t<CurrentLanguage>FRANCAIS</CurrentLanguage>\r\n"
                   "</Data>");
  Engine::Log::Capture log;
  Data& data = StartDataManager().Data();
  // A missing version stays at the record's default and is not replaced by the application's
  // version, which a fresh record gets.
  EXPECT_EQ(data.Version, "0.0.1");
  EXPECT_EQ(data.MusicVolume, 70);
  EXPECT_EQ(data.Currency, 450);
  EXPECT_EQ(data.CurrentLanguage, Language::FRANCAIS);
  EXPECT_EQ(data.SkinAvailable, (std::vector<int32_t>{2, 0}));
  // The two stored levels keep their places and ten zeros follow.
  EXPECT_EQ(data.SkillLevels, (std::vector<int32_t>{3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(data.Rank, std::vector<int32_t>(6, 0));
  EXPECT_EQ(data.BossDone, (std::vector<bool>{true, false, false, false, false, false}));
  EXPECT_EQ(log.Count("[Save] SkillLevels held 2 entries; padded to 12"), 1u);
  EXPECT_EQ(log.Count("[Save] Rank held 0 entries; padded to 6"), 1u);
  EXPECT_EQ(log.Count("[Save] BossDone held 1 entries; padded to 6"), 1u);
}

TEST_F(SaveRecord, OutOfRangeNumbersAreBroughtBackWithALogLineEach) {
  store->SetString("SAVE",
                   "<Data><MusicVolume>250</MusicVolume><EffectVolume>-5</EffectVolume><Currency>-10</Currency>"
                   "<SkinAvailable><int>0</int><int>9</int><int>-1</int><int>2</int><int>2</int></SkinAvailable>"
                   "<Rank><int>-3</int><int>0</int><int>0</int><int>0</int><int>0</int><int>0</int></Rank></Data>");
  Engine::Log::Capture log;
  Data& data = StartDataManager().Data();
  EXPECT_EQ(data.MusicVolume, 100);
  EXPECT_EQ(data.EffectVolume, 0);
  EXPECT_EQ(data.Currency, 0);
  EXPECT_EQ(data.SkinAvailable, (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(data.Rank[0], 0);
  // Seven repairs: both volumes, the currency, ships 9 and -1, the second ship 2, and the rank of
  // -3. Rank is complete, and SkillLevels and BossDone are absent and simply keep their defaults,
  // so no padding line is added.
  EXPECT_EQ(log.Lines().size(), 7u) << testing::PrintToString(log.Lines());
  EXPECT_EQ(log.Count("[Save] MusicVolume 250 is outside 0..100; set to 100"), 1u);
  EXPECT_EQ(log.Count("[Save] SkinAvailable held ship 9, which does not exist; dropped"), 1u);
  EXPECT_EQ(log.Count("[Save] SkinAvailable held ship 2 twice; kept once"), 1u);
}

TEST_F(SaveRecord, UnreadableStoredTextIsKeptAsideAndTheGameStartsFresh) {
  const char* unreadable[] = {
      "<Data><Currency>12</Currency>",                     // cut short
      "<Record><Currency>12</Currency></Record>",          // another root
      "<Data><MusicVolume>loud</MusicVolume></Data>",      // not a number
      "<Data><SkinAvailable><int>1.5</int></SkinAvailable></Data>",
      "<Data><CurrentLanguage>KLINGON</CurrentLanguage></Data>",
      "",
  };
  for (const char* text : unreadable) {
    SCOPED_TRACE(text);
    // A new store for each text, since a backup left by the previous one would push this one to a
    // numbered key.
    auto fresh = std::make_shared<Engine::MemoryKeyValueStore>();
    Engine::KeyValueStore::SetInstance(fresh);
    fresh->SetString("SAVE", text);
    Engine::Log::Capture log;
    Data data = Save::Load<Data>();
    EXPECT_EQ(fresh->GetString("SAVE.unreadable"), text);
    // The fresh record is stored at once, so the next launch finds a readable one and does not
    // report the problem again.
    EXPECT_EQ(fresh->GetString("SAVE"), FreshRecordText(Engine::Application::Version()));
    EXPECT_EQ(data.Currency, 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], testing::StartsWith("[Save] the record under \"SAVE\" cannot be read ("));
    EXPECT_THAT(log.Lines()[0], testing::EndsWith("kept it under \"SAVE.unreadable\" and started a fresh record"));
  }
}

TEST_F(SaveRecord, ASecondUnreadableTextDoesNotOverwriteTheFirstBackup) {
  store->SetString("SAVE", "first <broken");
  Save::Load<Data>();
  store->SetString("SAVE", "second <broken");
  Save::Load<Data>();
  // The same text as the second time. It is already kept under SAVE.unreadable.2, so no third copy
  // is made.
  store->SetString("SAVE", "second <broken");
  Save::Load<Data>();
  EXPECT_EQ(Stored("SAVE.unreadable"), "first <broken");
  EXPECT_EQ(Stored("SAVE.unreadable.2"), "second <broken");
  EXPECT_FALSE(store->HasKey("SAVE.unreadable.3"));
}

// Both names do the same, and a key that does not exist is passed over without an error.
TEST_F(SaveRecord, DeleteRemovesAKeyIfPresent) {
  store->SetString("A", "1");
  store->SetString("B", "2");
  Save::Delete("A");
  Save::DeleteKey("B");
  Save::Delete("never");
  Save::DeleteKey("never");
  EXPECT_EQ(store->Count(), 0u);
}

TEST_F(SaveRecord, GoingToTheBackgroundOrQuittingWritesTheRecord) {
  DataManager& manager = StartDataManager();
  manager.Data().Currency = 77;
  // The write happens inside the raise. No frame is stepped before the check, because the platform
  // may not grant another one.
  Engine::Application::OnWillEnterBackground().Raise();
  EXPECT_THAT(Stored(), testing::HasSubstr("<Currency>77</Currency>"));
  manager.Data().Currency = 78;
  Engine::Application::OnQuitting().Raise();
  EXPECT_THAT(Stored(), testing::HasSubstr("<Currency>78</Currency>"));
}

TEST_F(SaveRecord, NoWriteBeforeTheRecordIsLoadedReplacesTheStoredOne) {
  Data full;
  full.Currency = 1234;
  // Ship zero is included so that loading adds nothing, and the write at the end can give exactly
  // the same text.
  full.SkinAvailable = {0, 2, 4};
  full.SkillLevels[1] = 3;
  Save::Store(full, "SAVE");
  const std::string before = Stored();

  Engine::Log::Capture log;
  // Added without StartDataManager, which would step the frame that loads the record. All three
  // write requests below arrive in that gap, and each is refused with a log line.
  DataManager& manager = scene.CreateObject("DataManager").AddComponent<DataManager>();
  Engine::Application::OnWillEnterBackground().Raise();
  Engine::Application::OnQuitting().Raise();
  manager.SaveData();
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(log.Count("before the save record was loaded: the stored record is kept as it was"), 3u);

  StepFrames(1);
  EXPECT_EQ(manager.Data().Currency, 1234);
  // Now the record is loaded and this write goes through. The unchanged text shows that the loaded
  // values were written and not defaults.
  Engine::Application::OnQuitting().Raise();
  EXPECT_EQ(Stored(), before);
}

// Uses no fixture, as the first checks need a state where no record is alive. A record made by an
// earlier test must therefore be gone by now.
TEST(BaseDataInstance, IsTheLastRecordMadeAndFailsWhenThereIsNone) {
  EXPECT_FALSE(BaseData::HasInstance());
  EXPECT_THAT([] { BaseData::Instance(); },
              testing::ThrowsMessage<std::logic_error>(testing::StrEq("No class inherit from BaseData")));
  EXPECT_EQ(BaseData::GetInstance<Data>(), nullptr);
  {
    BaseData plain;
    EXPECT_EQ(&BaseData::Instance(), &plain);
    // Two failures are kept apart: with no record the typed accessor gives null, with a record of
    // another type it throws.
    EXPECT_THROW(BaseData::GetInstance<Data>(), std::bad_cast);
    Data record;
    EXPECT_EQ(BaseData::GetInstance<Data>(), &record);
  }
  // Leaving the block destroyed both records, and the instance must not go on pointing to either.
  EXPECT_FALSE(BaseData::HasInstance());
}

}  // namespace
