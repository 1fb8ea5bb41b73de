#include "game/module/audio/ClipCache.h"

#include <fmt/format.h>

#include <algorithm>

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

// An entry's bytes in order, each counted into the checksum that closes the entry.
class EntryReader {
 public:
  EntryReader(std::ifstream& in, std::uintmax_t size) : m_In(in), m_Left(size) {}
  // Bytes of the body (the checksum after it is read by Sealed alone).
  bool Read(void* to, size_t bytes) {
    if (bytes > Body() || !m_In.read(static_cast<char*>(to), std::streamsize(bytes))) return false;
    m_Left -= bytes;
    m_Sum = Fnv1a(std::string_view(static_cast<const char*>(to), bytes), m_Sum);
    return true;
  }
  template <class T>
  bool Take(T& v) { return Read(&v, sizeof v); }
  // The bytes left before the checksum.
  std::uintmax_t Body() const { return m_Left >= sizeof(uint64_t) ? m_Left - sizeof(uint64_t) : 0; }
  // Reads what is left of the body: whether the checksum then holds.
  bool Sealed() {
    char skipped[4096];
    while (Body() > 0)
      if (!Read(skipped, size_t(std::min<std::uintmax_t>(Body(), sizeof skipped)))) return false;
    uint64_t stored = 0;
    const uint64_t sum = m_Sum;
    return m_Left == sizeof stored && m_In.read(reinterpret_cast<char*>(&stored), sizeof stored) && stored == sum;
  }

 private:
  std::ifstream& m_In;
  std::uintmax_t m_Left;
  uint64_t m_Sum = 1469598103934665603ull;
};

class EntryWriter {
 public:
  explicit EntryWriter(std::ofstream& out) : m_Out(out) {}
  void Write(const void* from, size_t bytes) {
    m_Out.write(static_cast<const char*>(from), std::streamsize(bytes));
    m_Sum = Fnv1a(std::string_view(static_cast<const char*>(from), bytes), m_Sum);
  }
  template <class T>
  void Put(T v) { Write(&v, sizeof v); }
  void Seal() {
    const uint64_t sum = m_Sum;
    m_Out.write(reinterpret_cast<const char*>(&sum), sizeof sum);
  }

 private:
  std::ofstream& m_Out;
  uint64_t m_Sum = 1469598103934665603ull;
};

// The clips of an entry body; the problem in `damage` when it holds something else.
std::optional<std::vector<CachedClip>> Decode(EntryReader& in, uint32_t count, std::string& damage) {
  std::vector<CachedClip> clips(count);
  for (uint32_t c = 0; c < count; ++c) {
    uint32_t nameLength = 0, rate = 0, samples = 0;
    if (!in.Take(nameLength) || nameLength > MAX_NAME || nameLength > in.Body()) {
      damage = fmt::format("clip {} has a broken name", c);
      return std::nullopt;
    }
    clips[c].name.resize(nameLength);
    if (!in.Read(clips[c].name.data(), nameLength) || !in.Take(rate) || rate != uint32_t(Engine::Synth::SAMPLE_RATE)) {
      damage = fmt::format("clip {} is not at {} Hz", c, Engine::Synth::SAMPLE_RATE);
      return std::nullopt;
    }
    if (!in.Take(samples) || samples == 0 || uint64_t(samples) * 2 > in.Body()) {
      damage = fmt::format("clip {} has a wrong sample count", c);
      return std::nullopt;
    }
    clips[c].pcm.resize(samples);
    if (!in.Read(clips[c].pcm.data(), size_t(samples) * 2)) {
      damage = "cannot be read";
      return std::nullopt;
    }
  }
  if (in.Body() != 0) {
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

std::optional<std::vector<CachedClip>> ReadClipCache(const std::filesystem::path& file, uint64_t key,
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
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    damage = "cannot be read";
    return std::nullopt;
  }
  EntryReader in(stream, size);
  if (size < sizeof(uint64_t)) {
    damage = "is cut short";
    return std::nullopt;
  }
  // A damaged entry fails its checksum, whatever else it then holds: that is what is said.
  const auto damaged = [&](std::string why) -> std::optional<std::vector<CachedClip>> {
    damage = in.Sealed() ? std::move(why) : "fails its checksum";
    return std::nullopt;
  };
  uint32_t magic = 0, version = 0, count = 0;
  uint64_t stored = 0;
  if (!in.Take(magic) || magic != CACHE_MAGIC || !in.Take(version) || !in.Take(stored) || !in.Take(count) ||
      count == 0 || count > MAX_CLIPS)
    return damaged("has no valid header");
  // Made for another recipe or synthesizer: out of date, not damaged.
  if (version != Engine::Synth::VERSION || stored != key) {
    if (!in.Sealed()) damage = "fails its checksum";
    return std::nullopt;
  }
  std::string problem;
  std::optional<std::vector<CachedClip>> clips = Decode(in, count, problem);
  if (!clips) return damaged(problem);
  // The checksum is checked last: only the samples just read are in memory meanwhile.
  if (!in.Sealed()) {
    damage = "fails its checksum";
    return std::nullopt;
  }
  return clips;
}

std::string WriteClipCache(const std::filesystem::path& file, uint64_t key, std::span<const ClipSamples> clips) {
  // Written aside and renamed, so a crash never leaves a half file under the real name; the
  // aside name is the process's own, so two games starting at once never share it.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path temp = file.string() + "." + std::to_string(::getpid()) + ".tmp";
  {
    std::ofstream stream(temp, std::ios::binary | std::ios::trunc);
    EntryWriter out(stream);
    out.Put(CACHE_MAGIC);
    out.Put(Engine::Synth::VERSION);
    out.Put(key);
    out.Put(uint32_t(clips.size()));
    for (const ClipSamples& clip : clips) {
      out.Put(uint32_t(clip.name.size()));
      out.Write(clip.name.data(), clip.name.size());
      out.Put(uint32_t(Engine::Synth::SAMPLE_RATE));
      out.Put(uint32_t(clip.pcm.size()));
      out.Write(clip.pcm.data(), clip.pcm.size_bytes());
    }
    out.Seal();
    if (!stream) {
      stream.close();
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

std::string WriteClipCache(const std::filesystem::path& file, uint64_t key, const std::vector<Engine::AudioClipPtr>& clips) {
  std::vector<ClipSamples> samples;
  for (const auto& clip : clips) samples.push_back({clip->Name(), clip->Pcm()});
  return WriteClipCache(file, key, samples);
}

}  // namespace Vorlaine::Module::Audio
