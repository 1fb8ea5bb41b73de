/*
 * Turns the JSON sound table into settings and clips, and can render one event to a WAV file. Load
 * parses the file, lets a few threads work through the chosen entries as jobs, and fills the table
 * on the calling thread once they have joined. Within a job, ReadSettings takes the plain fields
 * and MakeClips supplies the clips, going through CachedOrMade so that a stored copy can stand in
 * for synthesis. The cache directory is shared state: it must be set before Load, because songs
 * too fix their cache path then, though they are rendered later.
 */
#include "game/module/audio/SoundBank.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/audio/Music.h"
#include "engine/audio/Synth.h"
#include "engine/audio/Wav.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/storage/UserDataDirectory.h"
#include "game/module/audio/AudioEvents.h"
#include "game/module/audio/ClipCache.h"

namespace Vorlaine::Module::Audio {

namespace {

using nlohmann::json;
using Engine::Json::Fields;

constexpr size_t MAX_EVENT_NAME = 60;

// One entry's settings (its clips come from MakeClips).
AudioData ReadSettings(Fields& f) {
  AudioData d(std::vector<Engine::AudioClipPtr>{}, f.FloatOr("Volume", 1.0f, 0.0f, 1.0f), {});
  const std::string type = f.TextOr("SoundType", "SoundEffect", MAX_EVENT_NAME);
  if (type == "SoundEffect") d.SoundType = SoundType::SoundEffect;
  else if (type == "Ambience") d.SoundType = SoundType::Ambience;
  else f.Fail("SoundType", "\"" + type + "\" is neither SoundEffect nor Ambience");
  d.MaxSoundCount = f.IntOr("MaxSoundCount", 0, 0, 64);
  d.AutoPitchEnabled = f.BoolOr("AutoPitchEnabled", false);
  d.Pitch = f.FloatOr("Pitch", d.Pitch, 0.05f, 3.0f);
  d.PitchIncrement = f.FloatOr("PitchIncrement", d.PitchIncrement, 0.0f, 3.0f);
  d.PitchResetDelay = f.FloatOr("PitchResetDelay", d.PitchResetDelay, 0.0f, 60.0f);
  d.MaxPitch = f.FloatOr("MaxPitch", d.MaxPitch, 0.05f, 3.0f);
  // The two tests are equal when both keys are present or both are missing, so this one comparison
  // refuses either case.
  if (f.Has("Synth") == f.Has("Music")) f.FailHere("needs either \"Synth\" or \"Music\"");
  return d;
}

// The song file an entry names: a relative path inside the assets folder.
std::filesystem::path MusicFile(Fields& f, const std::filesystem::path& assets) {
  const std::filesystem::path name = f.Text("Music", 200);
  // Both tests are needed: joining an absolute path to the assets folder would discard the folder,
  // and a ".." part could climb out of it. "music/menu.json" passes, "../menu.json" does not.
  const bool inside = name.is_relative() && std::none_of(name.begin(), name.end(), [](const auto& part) { return part == ".."; });
  if (!inside) f.Fail("Music", "must name a file under the assets folder");
  return assets / name;
}

// Where the cache keeps an entry, and the key of its recipe (no file: no cache).
struct CacheEntry {
  std::filesystem::path file;
  uint64_t key = 0;
};

// The entry's samples from the cache when it holds this very recipe, else made by `make` (and
// cached). A damaged cache entry is made again, and `cacheNote` says what was wrong with it.
std::vector<CachedClip> CachedOrMade(const CacheEntry& cache, const std::function<std::vector<CachedClip>()>& make,
                                     bool& fromCache, std::string& cacheNote) {
  // An empty path means caching is off: nothing is read, written or noted.
  if (cache.file.empty()) return make();
  std::string damage;
  if (auto cached = ReadClipCache(cache.file, cache.key, damage)) {
    fromCache = true;
    return std::move(*cached);
  }
  if (!damage.empty()) cacheNote = fmt::format("cache entry {} {}; made again", cache.file.string(), damage);
  std::vector<CachedClip> made = make();
  std::vector<ClipSamples> samples;
  // These are views into the clips of `made`, which must stay unchanged until the write below is
  // done.
  for (const CachedClip& c : made) samples.push_back({c.name, c.pcm});
  // A failed write only adds to the note, after a "; " if a damage note is already there; the
  // fresh clips are returned all the same.
  if (const std::string problem = WriteClipCache(cache.file, cache.key, samples); !problem.empty())
    cacheNote += fmt::format("{}cache entry {} {}", cacheNote.empty() ? "" : "; ", cache.file.string(), problem);
  return made;
}

std::vector<CachedClip> Pcm(const std::vector<Engine::AudioClipPtr>& clips) {
  std::vector<CachedClip> out;
  for (const auto& clip : clips) out.push_back({clip->Name(), {clip->Pcm().begin(), clip->Pcm().end()}});
  return out;
}

// The entry's clips. The recipe is parsed here either way, so a bad one is always reported.
// Effects are made now (read from the cache when it holds this very recipe, else synthesized
// and cached); a song when it is first played: seven songs are a megabyte a second of music,
// of which a run plays one or two.
std::vector<Engine::AudioClipPtr> MakeClips(const std::string& name, Fields& e, const std::filesystem::path& assets,
                                            uint32_t seed, const std::filesystem::path& cacheDir, bool& fromCache,
                                            std::string& cacheNote) {
  // The key mixes name, seed and recipe text, so a change to any of them misses the old entry and
  // has it made again. Volume, pitch and the other settings are not part of it: they can be edited
  // without a new synthesis.
  const auto entry = [&](const std::string& source) {
    return CacheEntry{cacheDir.empty() ? std::filesystem::path() : cacheDir / (name + ".clips"),
                      Fnv1a(source, Fnv1a(name) ^ seed)};
  };
  std::vector<Engine::AudioClipPtr> clips;
  if (auto synth = e.Find("Synth")) {
    const Engine::Synth::EffectRecipe recipe = Engine::Synth::ParseEffectRecipe(synth->Value(), e.Source(), synth->Path());
    e.RejectUnknown();
    const auto make = [&] { return Pcm(Engine::Synth::SynthesizeEffect(name, recipe, seed)); };
    // The clips are moved out of the temporary vector, which the range-for keeps alive for the
    // whole loop.
    for (CachedClip& c : CachedOrMade(entry(synth->Value().dump()), make, fromCache, cacheNote))
      clips.push_back(std::make_shared<Engine::AudioClip>(std::move(c.name), std::move(c.pcm), Engine::Synth::SAMPLE_RATE));
    return clips;
  }
  const std::filesystem::path file = MusicFile(e, assets);
  const json song = Engine::Json::ParseFile(file);
  Engine::Synth::Song parsed = Engine::Synth::ParseSong(song, file.string());
  e.RejectUnknown();
  // Made on the main thread when first played: its cache note is logged there.
  auto make = [name, parsed = std::move(parsed), cache = entry(song.dump())] {
    // A song has its own flag, so the cache count that Load logs covers effects only.
    bool cached = false;
    std::string note;
    std::vector<CachedClip> made = CachedOrMade(cache, [&] {
      const std::vector<float> rendered = Engine::Synth::RenderSong(parsed);
      std::vector<int16_t> pcm(rendered.size());
      std::transform(rendered.begin(), rendered.end(), pcm.begin(), Engine::AudioClip::ToPcm);
      return std::vector<CachedClip>{{name, std::move(pcm)}};
    }, cached, note);
    if (!note.empty()) Engine::Log::Warning("Sound", "{}", note);
    // A song is stored as exactly one clip; an entry holding any other number gives no samples.
    return made.size() == 1 ? std::move(made.front().pcm) : std::vector<int16_t>();
  };
  clips.push_back(std::make_shared<Engine::AudioClip>(name, Engine::Synth::SAMPLE_RATE, std::move(make)));
  return clips;
}

}  // namespace

std::filesystem::path SoundBank::AssetsDirectory() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("VORLAINE_ASSETS"); env && *env) return env;
  return "assets";
}

bool SoundBank::Load(const std::filesystem::path& file, AudioEventsData& table) { return Load(file, table, {}); }

bool SoundBank::Load(const std::filesystem::path& file, AudioEventsData& table, std::span<const std::string_view> only) {
  const auto started = std::chrono::steady_clock::now();
  // Cleared before parsing, so a failed load leaves an empty table and not the previous one.
  table.Events().Clear();
  json root;
  try {
    root = Engine::Json::ParseFile(file);
    Fields top(root, file.string());
    top.Object("events");
    top.RejectUnknown();
  } catch (const Engine::DataError& e) {
    Engine::Log::Error("Sound", "{}; the game runs without sounds", e.what());
    return false;
  }
  const std::filesystem::path assets = file.parent_path();

  // Entries are synthesized side by side on a few threads (they share nothing); their
  // problems are logged here, in table order.
  struct Job {
    std::string name;
    // Points into `root`, which therefore has to outlive the workers and stay unmodified while
    // they run.
    const json* entry;
    uint32_t seed;
    // Still empty after the run when the entry failed; `error` then holds the reason.
    std::optional<AudioData> data;
    std::string error, cacheNote;
  };
  std::vector<Job> jobs;
  uint32_t seed = 1;
  for (const auto& [name, entry] : root["events"].items()) {
    // Counted before the filter, so an event gets the same seed, and the same cache key, whether
    // it is loaded alone or with the rest. The third entry has seed 4 in both cases. The JSON
    // library iterates an object's keys in sorted order, so adding an event shifts the seeds of
    // those sorted after it, and these are made again.
    ++seed;
    if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
    jobs.push_back({name, &entry, seed, std::nullopt, {}, {}});
  }
  // Longest first (the music), so no thread is left with a song at the end.
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const Job& a, const Job& b) { return a.entry->contains("Music") > b.entry->contains("Music"); });
  std::atomic<size_t> next{0};
  std::atomic<int> cached{0};
  auto work = [&] {
    // The atomic counter gives each index to one thread only, so a job's fields need no lock.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      Job& job = jobs[i];
      try {
        const std::string path = "events." + job.name;
        if (job.name.size() > MAX_EVENT_NAME || !Shooter2D::AudioEventsFromName(job.name))
          throw Engine::DataError(file.string(), path, "not an AudioEvents name");
        Fields entry(*job.entry, file.string(), path);
        AudioData data = ReadSettings(entry);
        bool fromCache = false;
        data.Clips = MakeClips(job.name, entry, assets, job.seed, s_CacheDirectory, fromCache, job.cacheNote);
        if (fromCache) ++cached;
        job.data = std::move(data);
      } catch (const Engine::DataError& e) {
        // Kept for the main thread to log; an exception that left a thread's function would end
        // the program.
        job.error = e.what();
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown; the lower bound turns that into
  // one thread.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too: with four threads allowed and three jobs,
  // two are spawned.
  for (unsigned t = 1; t < threads && t < jobs.size(); ++t) pool.emplace_back(work);
  work();
  // The results may be read only after this: joining makes the workers' writes visible here.
  for (std::thread& t : pool) t.join();

  // Seeds rise in table order, so sorting by them undoes the music-first order.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.seed < b.seed; });
  for (Job& job : jobs) {
    if (!job.cacheNote.empty()) Engine::Log::Warning("Sound", "{}", job.cacheNote);
    if (job.data) table.Events().Set(job.name, std::move(*job.data));
    else Engine::Log::Error("Sound", "{}; event left out", job.error);
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  Engine::Log::Info("Sound", "{} sound events ready in {:.0f} ms ({} read from the cache)", table.Events().Count(), ms,
                    cached.load());
  // True even if entries were left out: only an unreadable table counts as failure.
  return true;
}

const AudioEventsData& SoundBank::Game() {
  static AudioEventsData table = [] {
    AudioEventsData t;
    // A directory set earlier is kept; one set after the first call comes too late for this table.
    if (s_CacheDirectory.empty()) s_CacheDirectory = Engine::UserDataDirectory() / "sound-cache";
    Load(DefaultFile(), t);
    return t;
  }();
  return table;
}

int RenderEventToWav(std::string_view eventName, const std::string& path) {
  if (!Shooter2D::AudioEventsFromName(eventName)) {
    std::cerr << "--render-sound: \"" << eventName << "\" is not a sound event\n";
    return 1;
  }
  // Loaded directly and not through Game(), so the default cache folder is not set here.
  AudioEventsData table;
  const std::string_view only[] = {eventName};
  if (!SoundBank::Load(SoundBank::DefaultFile(), table, only)) {
    std::cerr << "--render-sound: the sound table " << SoundBank::DefaultFile().string() << " cannot be read\n";
    return 1;
  }
  const AudioData* data = table.Find(eventName);
  if (!data || data->Clips.empty()) {
    std::cerr << "--render-sound: the sound table has no sound for \"" << eventName << "\"\n";
    return 1;
  }
  // What a play sounds like: the first clip at the event's volume, resampled by its pitch.
  const Engine::AudioClip& clip = *data->Clips.front();
  const auto in = clip.Samples();
  // A step is the distance moved in the source per output sample: at pitch 2, 48000 samples become
  // 24000. The floor keeps the division below from blowing up.
  const double step = std::max(0.05, double(data->Pitch));
  std::vector<float> out(size_t(double(in.size()) / step));
  for (size_t i = 0; i < out.size(); ++i) {
    const double at = double(i) * step;
    const size_t k = size_t(at);
    const float frac = float(at - double(k));
    // Linear interpolation: with step 1.5, output 3 falls at 4.5, halfway between samples 4 and 5.
    // The clamps repeat the last sample when a step under 1 reaches past the end: three samples at
    // step 0.5 give six outputs, the last at 2.5. An empty clip gives an empty `out`, so size() -
    // 1 is never evaluated for it.
    const float a = in[std::min(k, in.size() - 1)], b = in[std::min(k + 1, in.size() - 1)];
    out[i] = (a + (b - a) * frac) * data->Volume;
  }
  if (!Engine::WriteWav(path, out, clip.SampleRate())) {
    std::cerr << "--render-sound: cannot write " << path << "\n";
    return 1;
  }
  std::cout << "wrote " << path << " (" << eventName << ", " << float(out.size()) / float(clip.SampleRate()) << " s)\n";
  return 0;
}

}  // namespace Vorlaine::Module::Audio
