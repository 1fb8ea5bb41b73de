// What one save costs: writing the record as XML text, reading it back, and one durable
// write to the SQLite store (a committed transaction with synchronous=FULL).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/storage/SqliteKeyValueStore.h"
#include "game/core/Data.h"
#include "game/core/Serializer.h"

namespace {

using Vorlaine::Core::Data;
using Vorlaine::SaveSystem::Serializer;

Data PlayedRecord() {
  Data record;
  record.Currency = 123456;
  record.SkinAvailable = {0, 3, 1, 5};
  record.SkillLevels = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2};
  record.Rank = {99, 87, 0, 54, 0, 120};
  record.BossDone = {true, true, false, true, false, true};
  record.Tutorial = true;
  return record;
}

void SerializeRecord(benchmark::State& state) {
  Data record = PlayedRecord();
  for (auto _ : state) benchmark::DoNotOptimize(Serializer::Serialize(record, Data::RecordType()));
}
BENCHMARK(SerializeRecord);

void DeserializeRecord(benchmark::State& state) {
  const std::string text = Serializer::Serialize(PlayedRecord(), Data::RecordType());
  for (auto _ : state) benchmark::DoNotOptimize(Serializer::Deserialize<Data>(text));
}
BENCHMARK(DeserializeRecord);

void StoreRecordDurably(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "vorlaine-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    Engine::SqliteKeyValueStore store(std::filesystem::path(folder) / "store.sqlite3");
    // Two texts in turn: SQLite skips the write (and its sync) of an unchanged value.
    Data record = PlayedRecord();
    const std::string texts[2] = {Serializer::Serialize(record, Data::RecordType()),
                                  (record.Currency += 1, Serializer::Serialize(record, Data::RecordType()))};
    size_t n = 0;
    for (auto _ : state) store.SetString("SAVE", texts[n++ & 1]);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(StoreRecordDurably)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
