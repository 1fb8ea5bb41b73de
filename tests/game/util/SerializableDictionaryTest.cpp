/*
 * Compares two dictionaries that can be saved as plain lists. The first keeps a live map and moves
 * its contents to and from separate key and value arrays when saving and loading; the second keeps
 * one list of pairs at all times, with a position for each key. The tests call the serialization
 * hooks by hand, in the order a save or load would. The variants differ in which repeated key
 * wins, in how items match and in whether copying out is supported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/util/SerializableDictionaryV2.h"
#include "game/util/StringDictionaries.h"

using Parlwick::SerializableDictionaries::KeyValuePair;
using Parlwick::SerializableDictionaries::V1::StringIntDictionary;
using Item = KeyValuePair<std::string, int>;
using Pairs = std::vector<Item>;
using V2 = Parlwick::SerializableDictionaries::V2::SerializableDictionary<std::string, int>;

namespace {

// Keeps the iteration order, so comparing the result checks order as well as content.
std::vector<std::pair<std::string, int>> Entries(auto& dictionary) {
  std::vector<std::pair<std::string, int>> entries;
  for (const auto& [key, value] : dictionary) entries.emplace_back(key, value);
  return entries;
}

TEST(FirstVariant, LoadingKeepsTheLastValueOfARepeatedKeyAndDropsTheArrays) {
  StringIntDictionary d;
  d.keys = {"a", "b", "a"};
  d.values = {1, 2, 3};
  d.OnAfterDeserialize();
  // The third pair overwrites the first, so a holds 3. The arrays are emptied afterwards, leaving
  // the map as the only copy.
  EXPECT_EQ(d["a"], 3);
  EXPECT_EQ(d["b"], 2);
  EXPECT_EQ(d.Count(), 2u);
  EXPECT_TRUE(d.keys.empty());
  EXPECT_TRUE(d.values.empty());
}

TEST(FirstVariant, LoadingUnpairedArraysKeepsThePairsAndSaysSo) {
  Engine::Log::Capture log;
  StringIntDictionary d;
  d.keys = {"a", "b"};
  d.values = {1};
  d.OnAfterDeserialize();
  // Pairs are formed up to the shorter array, so b, which has no value, is dropped.
  EXPECT_EQ(Entries(d), (std::vector<std::pair<std::string, int>>{{"a", 1}}));
  EXPECT_EQ(log.Count("[SerializableDictionary] 2 keys but 1 values"), 1u);
}

TEST(FirstVariant, SavingWithoutALiveMapLogsAndSavesEmpty) {
  Engine::Log::Capture log;
  StringIntDictionary plain;
  // A default-constructed dictionary has no map yet. Saving creates one, which is why Count can be
  // called below, whereas New supplies the map from the start and logs nothing.
  plain.OnBeforeSerialize();
  EXPECT_TRUE(log.Contains("Null dictionary, creating new one to avoid errors"));
  EXPECT_TRUE(plain.keys.empty());
  EXPECT_EQ(plain.Count(), 0u);

  log.Clear();
  StringIntDictionary made = StringIntDictionary::New();
  made.Add("x", 1);
  made.Set("y", 2);
  made.OnBeforeSerialize();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_THAT(made.keys, testing::ElementsAre("x", "y"));
  EXPECT_THAT(made.values, testing::ElementsAre(1, 2));
}

TEST(FirstVariant, ActsAsAMapWhoseItemsMatchByKeyOnly) {
  StringIntDictionary d = StringIntDictionary::New();
  d.Add({"a", 1});
  // Set replaces an existing value or inserts a new key, while Add refuses a key that is already
  // there.
  d.Set("a", 5);
  d.Set("b", 6);
  EXPECT_THROW(d.Add("a", 9), std::invalid_argument);
  EXPECT_THROW(d["missing"], std::out_of_range);
  EXPECT_TRUE(d.Contains({"a", 999}));
  EXPECT_FALSE(d.IsReadOnly());
  int value = 0;
  EXPECT_TRUE(d.TryGetValue("b", value));
  EXPECT_EQ(value, 6);
  EXPECT_FALSE(d.TryGetValue("c", value));
  EXPECT_THAT(std::vector<std::string>(d.Keys().begin(), d.Keys().end()), testing::ElementsAre("a", "b"));
  EXPECT_THAT(std::vector<int>(d.Values().begin(), d.Values().end()), testing::ElementsAre(5, 6));
  EXPECT_TRUE(d.Remove(Item{"a", 999}));
  EXPECT_FALSE(d.ContainsKey("a"));
  EXPECT_FALSE(d.Remove("a"));
  Pairs out(4);
  // One entry is left and out has four places, so the exception is not about space: this variant
  // does not support copying.
  EXPECT_THROW(d.CopyTo(&out, 0), std::logic_error);
  d.Clear();
  EXPECT_EQ(d.Count(), 0u);
}

TEST(SecondVariant, ItemsMatchOnlyWithTheirValue) {
  V2 d;
  d.Add("a", 1);
  EXPECT_FALSE(d.Contains({"a", 2}));
  EXPECT_FALSE(d.Remove(Item{"a", 2}));
  EXPECT_TRUE(d.Contains({"a", 1}));
  EXPECT_TRUE(d.Remove(Item{"a", 1}));
  EXPECT_EQ(d.Count(), 0u);
  EXPECT_TRUE(d.list.empty());
}

TEST(SecondVariant, RemovingShiftsTheLaterPositionsAndSettingReplacesInPlace) {
  V2 d;
  d.Add("a", 1);
  d.Add("b", 2);
  d.Add("c", 3);
  EXPECT_TRUE(d.Remove("a"));
  // Positions are indexes into list, so removing the record at 0 must lower each later one: b from
  // 1 to 0, c from 2 to 1. A stale position would make Set write to the wrong record.
  EXPECT_EQ(d.PositionOf("b"), 0u);
  EXPECT_EQ(d.PositionOf("c"), 1u);
  EXPECT_EQ(d.PositionOf("a"), std::nullopt);
  d.Set("c", 30);
  d.Set("d", 4);
  // Setting c overwrites its record where it stands, and the new key d goes to the end.
  EXPECT_EQ(d.list, (Pairs{{"b", 2}, {"c", 30}, {"d", 4}}));
  EXPECT_EQ(d.PositionOf("d"), 2u);
  EXPECT_THAT(std::vector<std::string>(d.Keys().begin(), d.Keys().end()), testing::ElementsAre("b", "c", "d"));
  EXPECT_THAT(std::vector<int>(d.Values().begin(), d.Values().end()), testing::ElementsAre(2, 30, 4));
  EXPECT_THROW(d.Add("b", 0), std::invalid_argument);
  EXPECT_THROW(d["a"], std::out_of_range);
  d.Clear();
  EXPECT_TRUE(d.list.empty());
  EXPECT_EQ(d.PositionOf("b"), std::nullopt);
}

TEST(SecondVariant, LoadingFlagsEmptyAndRepeatedKeysButKeepsTheirRecords) {
  V2 d;
  d.list = {{"a", 1}, {"", 2}, {"a", 3}, {"b", 4}};
  d.OnAfterDeserialize();
  EXPECT_TRUE(d.KeyCollision());
  // Here the first record of a repeated key wins, unlike in the first variant, and an empty key
  // never enters the map.
  EXPECT_EQ(Entries(d), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 4}}));
  EXPECT_EQ(d.list.size(), 4u);
  // Positions count the skipped records too, so b is at 3 although it is only the second key in
  // the map.
  EXPECT_EQ(d.PositionOf("b"), 3u);
  // Removing a key drops its own record only; the colliding copies stay for the editor.
  d.Remove("a");
  EXPECT_EQ(d.list, (Pairs{{"", 2}, {"a", 3}, {"b", 4}}));
  EXPECT_EQ(d.PositionOf("b"), 2u);

  d.list = {{"x", 1}};
  d.OnAfterDeserialize();
  // The flag is worked out afresh on each load, so an earlier collision does not linger.
  EXPECT_FALSE(d.KeyCollision());
}

TEST(SecondVariant, CopiesInMapOrderOrExplainsWhyNot) {
  V2 d;
  d.Add("b", 2);
  d.Add("a", 1);
  Pairs out(3);
  d.CopyTo(&out, 1);
  // The list holds b before a, yet the copy comes out sorted by key. It starts at index 1 and
  // leaves the element before it alone.
  EXPECT_EQ(out, (Pairs{{"", 0}, {"a", 1}, {"b", 2}}));
  using testing::StrEq;
  using testing::ThrowsMessage;
  EXPECT_THAT([&] { d.CopyTo(nullptr, 0); }, ThrowsMessage<std::invalid_argument>(StrEq("The array cannot be null.")));
  EXPECT_THAT([&] { d.CopyTo(&out, -1); },
              ThrowsMessage<std::out_of_range>(StrEq("The starting array index cannot be negative.")));
  // Two entries need two places: index 2 leaves one of the three, and index 4 lies past the end.
  // Both give the same error.
  for (int index : {2, 4})
    EXPECT_THAT([&] { d.CopyTo(&out, index); },
                ThrowsMessage<std::invalid_argument>(StrEq("The destination array has fewer elements than the collection.")));
  EXPECT_FALSE(d.IsReadOnly());
  d.SetIsReadOnly(true);
  EXPECT_TRUE(d.IsReadOnly());
}

}  // namespace
