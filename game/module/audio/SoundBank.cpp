#include "game/module/audio/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <iostream>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/audio/Music.h"
#include "engine/audio/Synth.h"
#include "engine/audio/Wav.h"
#include "engine/core/Log.h"
#include "engine/storage/UserDataDirectory.h"
#include "game/module/audio/AudioEvents.h"

namespace Vorlaine::Module::Audio {

namespace {

using nlohmann::json;
using Engine::Synth::SynthError;

[[noreturn]] void Fail(const std::string& what) { throw SynthError(what); }

float Number(const json& e, const char* key, float fallback, float min, float max) {
  auto it = e.find(key);
  if (it == e.end()) return fallback;
  if (!it->is_number()) Fail(std::string(key) + ": expected a number");
  const float v = it->get<float>();
  if (!(v >= min && v <= max)) Fail(std::string(key) + ": value " + it->dump() + " is out of range");
  return v;
}

std::optional<json> ReadJson(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  try {
    return json::parse(in);
  } catch (const json::parse_error& e) {
    error = e.what();
    return std::nullopt;
  }
}

// One entry's settings (its clips come from MakeClips).
AudioData ReadSettings(const json& e) {
  if (!e.is_object()) Fail("expected an object");
  for (auto it = e.begin(); it != e.end(); ++it) {
    static const char* const KNOWN[] = {"SoundType",  "Volume",          "MaxSoundCount", "AutoPitchEnabled", "Pitch",
                                        "PitchIncrement", "PitchResetDelay", "MaxPitch",   "Synth",            "Music"};
    bool known = false;
    for (const char* k : KNOWN) known = known || it.key() == k;
    if (!known) Fail(it.key() + ": unknown field");
  }
  AudioData d(std::vector<Engine::AudioClipPtr>{}, Number(e, "Volume", 1.0f, 0.0f, 1.0f), {});
  const std::string type = e.value("SoundType", std::string("SoundEffect"));
  if (type == "SoundEffect") d.SoundType = SoundType::SoundEffect;
  else if (type == "Ambience") d.SoundType = SoundType::Ambience;
  else Fail("SoundType: \"" + type + "\" is neither SoundEffect nor Ambience");
  d.MaxSoundCount = int32_t(Number(e, "MaxSoundCount", 0.0f, 0.0f, 64.0f));
  if (e.contains("AutoPitchEnabled") && !e["AutoPitchEnabled"].is_boolean()) Fail("AutoPitchEnabled: expected true or false");
  d.AutoPitchEnabled = e.value("AutoPitchEnabled", false);
  d.Pitch = Number(e, "Pitch", d.Pitch, 0.05f, 3.0f);
  d.PitchIncrement = Number(e, "PitchIncrement", d.PitchIncrement, 0.0f, 3.0f);
  d.PitchResetDelay = Number(e, "PitchResetDelay", d.PitchResetDelay, 0.0f, 60.0f);
  d.MaxPitch = Number(e, "MaxPitch", d.MaxPitch, 0.05f, 3.0f);

  const bool synth = e.contains("Synth"), music = e.contains("Music");
  if (synth == music) Fail("needs either \"Synth\" or \"Music\"");
  return d;
}

// --- The clip cache: one file per event, valid while its recipe (and the synthesizer) are
// unchanged. Layout: "VCLP", version, key, then per clip: name, rate, samples (16-bit).

uint64_t Fnv1a(std::string_view text, uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

template <class T>
void Put(std::ostream& out, T v) {
  out.write(reinterpret_cast<const char*>(&v), sizeof v);
}

constexpr uint32_t CACHE_MAGIC = 0x504C4356;  // "VCLP"

// One clip as the cache holds it.
struct CachedClip {
  std::string name;
  int rate = 0;
  std::vector<int16_t> pcm;
};

// Read straight into the clips' samples: a file is never held whole beside them.
std::optional<std::vector<CachedClip>> ReadCache(const std::filesystem::path& file, uint64_t key) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  uint64_t left = uint64_t(in.tellg());
  in.seekg(0);
  const auto read = [&](void* to, uint64_t bytes) {
    if (bytes > left || !in.read(static_cast<char*>(to), std::streamsize(bytes))) return false;
    left -= bytes;
    return true;
  };
  uint32_t magic = 0, version = 0, count = 0;
  uint64_t stored = 0;
  if (!read(&magic, 4) || !read(&version, 4) || !read(&stored, 8) || !read(&count, 4)) return std::nullopt;
  if (magic != CACHE_MAGIC || version != Engine::Synth::VERSION || stored != key || count > 64) return std::nullopt;
  std::vector<CachedClip> clips(count);
  for (CachedClip& clip : clips) {
    uint32_t nameLength = 0, rate = 0, samples = 0;
    if (!read(&nameLength, 4) || nameLength > left) return std::nullopt;
    clip.name.resize(nameLength);
    if (!read(clip.name.data(), nameLength) || !read(&rate, 4) || !read(&samples, 4)) return std::nullopt;
    if (uint64_t(samples) * 2 > left) return std::nullopt;
    clip.rate = int(rate);
    clip.pcm.resize(samples);
    if (!read(clip.pcm.data(), uint64_t(samples) * 2)) return std::nullopt;
  }
  return clips;
}

// What the cache writes of a clip.
struct ClipView {
  std::string_view name;
  int rate = 0;
  std::span<const int16_t> pcm;
};

void WriteCache(const std::filesystem::path& file, uint64_t key, std::span<const ClipView> clips) {
  // Written aside and renamed, so a crash never leaves a half file under the real name; the
  // aside name is the process's own, so two games starting at once never share it.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path temp = file.string() + "." + std::to_string(::getpid()) + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    Put(out, CACHE_MAGIC);
    Put(out, Engine::Synth::VERSION);
    Put(out, key);
    Put(out, uint32_t(clips.size()));
    for (const ClipView& clip : clips) {
      Put(out, uint32_t(clip.name.size()));
      out.write(clip.name.data(), std::streamsize(clip.name.size()));
      Put(out, uint32_t(clip.rate));
      Put(out, uint32_t(clip.pcm.size()));
      out.write(reinterpret_cast<const char*>(clip.pcm.data()), std::streamsize(clip.pcm.size_bytes()));
    }
    if (!out) {
      out.close();
      std::filesystem::remove(temp, ec);
      return;
    }
  }
  std::filesystem::rename(temp, file, ec);
}

// The entry's clips. The recipe is parsed here either way, so a bad one is always reported.
// They are read from the cache when it holds this very recipe, else synthesized (and
// cached). Effects are made now; a song when it is first played (seven songs are a megabyte
// a second of music, of which a run plays one or two).
std::vector<Engine::AudioClipPtr> MakeClips(const std::string& name, const json& e, const std::filesystem::path& assets,
                                            uint32_t seed, const std::filesystem::path& cacheDir, bool& fromCache) {
  // Where the cache keeps this entry, and the key of its recipe.
  struct CacheEntry {
    std::filesystem::path file;
    uint64_t key;
  };
  const auto cacheEntry = [&](const std::string& source) {
    return CacheEntry{cacheDir.empty() ? std::filesystem::path() : cacheDir / (name + ".clips"),
                      Fnv1a(source, Fnv1a(name) ^ seed)};
  };
  if (e.contains("Synth")) {
    Engine::Synth::EffectRecipe recipe;
    try {
      recipe = Engine::Synth::ParseEffectRecipe(e["Synth"]);
    } catch (const SynthError& err) {
      Fail(std::string("Synth.") + err.what());
    }
    const CacheEntry cache = cacheEntry(e["Synth"].dump());
    std::vector<Engine::AudioClipPtr> clips;
    if (auto cached = cache.file.empty() ? std::nullopt : ReadCache(cache.file, cache.key)) {
      fromCache = true;
      for (CachedClip& c : *cached)
        clips.push_back(std::make_shared<Engine::AudioClip>(std::move(c.name), std::move(c.pcm), c.rate));
      return clips;
    }
    clips = Engine::Synth::SynthesizeEffect(name, recipe, seed);
    if (!cache.file.empty()) {
      std::vector<ClipView> views;
      for (const auto& clip : clips) views.push_back({clip->Name(), clip->SampleRate(), clip->Pcm()});
      WriteCache(cache.file, cache.key, views);
    }
    return clips;
  }
  if (!e["Music"].is_string()) Fail("Music: expected a file name under assets/");
  const std::filesystem::path songFile = assets / e["Music"].get<std::string>();
  std::string error;
  const auto song = ReadJson(songFile, error);
  if (!song) Fail("Music: " + songFile.string() + " " + error);
  Engine::Synth::Song parsed;
  try {
    parsed = Engine::Synth::ParseSong(*song);
  } catch (const SynthError& err) {
    Fail("Music: " + songFile.string() + ": " + err.what());
  }
  auto make = [name, parsed = std::move(parsed), cache = cacheEntry(song->dump())] {
    if (auto cached = cache.file.empty() ? std::nullopt : ReadCache(cache.file, cache.key); cached && cached->size() == 1)
      return std::move(cached->front().pcm);
    const std::vector<float> rendered = Engine::Synth::RenderSong(parsed);
    std::vector<int16_t> pcm(rendered.size());
    std::transform(rendered.begin(), rendered.end(), pcm.begin(), Engine::AudioClip::ToPcm);
    if (!cache.file.empty()) {
      const ClipView view{name, Engine::Synth::SAMPLE_RATE, pcm};
      WriteCache(cache.file, cache.key, std::span(&view, 1));
    }
    return pcm;
  };
  return {std::make_shared<Engine::AudioClip>(name, Engine::Synth::SAMPLE_RATE, std::move(make))};
}

}  // namespace

std::filesystem::path SoundBank::AssetsDirectory() {
  if (const char* env = std::getenv("VORLAINE_ASSETS"); env && *env) return env;
  return "assets";
}

bool SoundBank::Load(const std::filesystem::path& file, AudioEventsData& table) { return Load(file, table, {}); }

bool SoundBank::Load(const std::filesystem::path& file, AudioEventsData& table, std::span<const std::string_view> only) {
  const auto started = std::chrono::steady_clock::now();
  table.Events().Clear();
  std::string error;
  const auto root = ReadJson(file, error);
  if (!root) {
    Engine::Log::Error("Sound", "{}: {}; the game runs without sounds", file.string(), error);
    return false;
  }
  if (!root->is_object() || !root->contains("events") || !(*root)["events"].is_object()) {
    Engine::Log::Error("Sound", "{}: expected an object with \"events\"; the game runs without sounds", file.string());
    return false;
  }
  const std::filesystem::path assets = file.parent_path();

  // Entries are synthesized side by side on a few threads (they share nothing); their
  // problems are logged here, in table order.
  struct Job {
    std::string name;
    const json* entry;
    uint32_t seed;
    std::optional<AudioData> data;
    std::string error;
  };
  std::vector<Job> jobs;
  uint32_t seed = 1;
  for (const auto& [name, entry] : (*root)["events"].items()) {
    ++seed;
    if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
    jobs.push_back({name, &entry, seed, std::nullopt, {}});
  }
  // Longest first (the music), so no thread is left with a song at the end.
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const Job& a, const Job& b) { return a.entry->contains("Music") > b.entry->contains("Music"); });
  std::atomic<size_t> next{0};
  std::atomic<int> cached{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      Job& job = jobs[i];
      if (!Shooter2D::AudioEventsFromName(job.name)) {
        job.error = "not an AudioEvents name";
        continue;
      }
      try {
        AudioData data = ReadSettings(*job.entry);
        bool fromCache = false;
        data.Clips = MakeClips(job.name, *job.entry, assets, job.seed, s_CacheDirectory, fromCache);
        if (fromCache) ++cached;
        job.data = std::move(data);
      } catch (const SynthError& e) {
        job.error = e.what();
      }
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads && t < jobs.size(); ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();

  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.seed < b.seed; });
  for (Job& job : jobs) {
    if (job.data) table.Events().Set(job.name, std::move(*job.data));
    else Engine::Log::Error("Sound", "{}: event \"{}\": {}; left out", file.string(), job.name, job.error);
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  Engine::Log::Info("Sound", "{} sound events ready in {:.0f} ms ({} read from the cache)", table.Events().Count(), ms,
                    cached.load());
  return true;
}

const AudioEventsData& SoundBank::Game() {
  static AudioEventsData table = [] {
    AudioEventsData t;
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
  const double step = std::max(0.05, double(data->Pitch));
  std::vector<float> out(size_t(double(in.size()) / step));
  for (size_t i = 0; i < out.size(); ++i) {
    const double at = double(i) * step;
    const size_t k = size_t(at);
    const float frac = float(at - double(k));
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
