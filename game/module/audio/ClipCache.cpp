#include "game/module/audio/ClipCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <unistd.h>

#include "engine/audio/Synth.h"

namespace Vorlaine::Module::Audio {

namespace {

// Layout: "VCLP", synthesizer version, key, clip count, then per clip its name, sample rate
// and 16-bit samples; last, a checksum of everything before it.
constexpr uint32_t CACHE_MAGIC = 0x504C4356;  // "VCLP"
constexpr uint32_t MAX_CLIPS = 64;
constexpr uint32_t MAX_NAME = 256;
// Above the longest clip a recipe may make (a three-minute song, sixteen ten-second variants).
constexpr std::uintmax_t MAX_ENTRY_BYTES = 32u << 20;

template <class T>
void Put(std::string& out, T v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}
template <class T>
bool Take(std::string_view& in, T& v) {
  if (in.size() < sizeof v) return false;
  std::memcpy(&v, in.data(), sizeof v);
  in.remove_prefix(sizeof v);
  return true;
}

// The clips of a checked entry body; the problem in `damage` when it holds something else.
std::optional<std::vector<Engine::AudioClipPtr>> Decode(std::string_view v, uint32_t count, std::string& damage) {
  std::vector<Engine::AudioClipPtr> clips;
  for (uint32_t c = 0; c < count; ++c) {
    uint32_t nameLength = 0, rate = 0, samples = 0;
    if (!Take(v, nameLength) || nameLength > MAX_NAME || v.size() < nameLength) {
      damage = fmt::format("clip {} has a broken name", c);
      return std::nullopt;
    }
    std::string name(v.substr(0, nameLength));
    v.remove_prefix(nameLength);
    if (!Take(v, rate) || rate != uint32_t(Engine::Synth::SAMPLE_RATE)) {
      damage = fmt::format("clip {} is not at {} Hz", c, Engine::Synth::SAMPLE_RATE);
      return std::nullopt;
    }
    if (!Take(v, samples) || samples == 0 || v.size() < size_t(samples) * 2) {
      damage = fmt::format("clip {} has a wrong sample count", c);
      return std::nullopt;
    }
    std::vector<int16_t> pcm(samples);
    std::memcpy(pcm.data(), v.data(), size_t(samples) * 2);
    v.remove_prefix(size_t(samples) * 2);
    clips.push_back(std::make_shared<Engine::AudioClip>(std::move(name), std::span<const int16_t>(pcm), int(rate)));
  }
  if (!v.empty()) {
    damage = "bytes follow the last clip";
    return std::nullopt;
  }
  return clips;
}

}  // namespace

uint64_t Fnv1a(std::string_view text, uint64_t h) {
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::optional<std::vector<Engine::AudioClipPtr>> ReadClipCache(const std::filesystem::path& file, uint64_t key,
                                                               std::string& damage) {
  damage.clear();
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) return std::nullopt;
  if (!std::filesystem::is_regular_file(status)) {
    damage = "is not a file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > MAX_ENTRY_BYTES) {
    damage = ec ? "cannot be read" : fmt::format("is larger than {} bytes", MAX_ENTRY_BYTES);
    return std::nullopt;
  }
  std::string bytes(size_t(size), '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), std::streamsize(bytes.size()))) {
    damage = "cannot be read";
    return std::nullopt;
  }
  std::string_view v(bytes);
  uint64_t checksum = 0;
  if (v.size() < sizeof checksum) {
    damage = "is cut short";
    return std::nullopt;
  }
  std::memcpy(&checksum, v.data() + v.size() - sizeof checksum, sizeof checksum);
  v.remove_suffix(sizeof checksum);
  if (checksum != Fnv1a(v)) {
    damage = "fails its checksum";
    return std::nullopt;
  }
  uint32_t magic = 0, version = 0, count = 0;
  uint64_t stored = 0;
  if (!Take(v, magic) || magic != CACHE_MAGIC || !Take(v, version) || !Take(v, stored) || !Take(v, count) ||
      count == 0 || count > MAX_CLIPS) {
    damage = "has no valid header";
    return std::nullopt;
  }
  // Made for another recipe or synthesizer: out of date, not damaged.
  if (version != Engine::Synth::VERSION || stored != key) return std::nullopt;
  return Decode(v, count, damage);
}

std::string WriteClipCache(const std::filesystem::path& file, uint64_t key, const std::vector<Engine::AudioClipPtr>& clips) {
  std::string out;
  Put(out, CACHE_MAGIC);
  Put(out, Engine::Synth::VERSION);
  Put(out, key);
  Put(out, uint32_t(clips.size()));
  for (const auto& clip : clips) {
    Put(out, uint32_t(clip->Name().size()));
    out += clip->Name();
    Put(out, uint32_t(clip->SampleRate()));
    Put(out, uint32_t(clip->SampleCount()));
    for (float s : clip->Samples()) Put(out, int16_t(std::clamp(std::lround(s * 32768.0f), -32768L, 32767L)));
  }
  Put(out, Fnv1a(out));
  // Written aside and renamed, so a crash never leaves a half file under the real name; the
  // aside name is the process's own, so two games starting at once never share it.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path temp = file.string() + "." + std::to_string(::getpid()) + ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f.write(out.data(), std::streamsize(out.size()));
    if (!f) {
      std::filesystem::remove(temp, ec);
      return "cannot be written";
    }
  }
  // Whatever stands under the entry's name (a folder, a link) is the cache's own to replace.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) std::filesystem::remove_all(file, ec);
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return "cannot be replaced";
  }
  return {};
}

}  // namespace Vorlaine::Module::Audio
