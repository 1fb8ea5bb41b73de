#pragma once
// A mono sound held in memory as 16-bit PCM, the precision it is played at (half the memory
// of floats, and OpenAL's copy is 16-bit too). Clips are built once (synthesized at start)
// and shared by every source that plays them; the OpenAL buffer is uploaded on first use by
// a device and re-uploaded if another device opens later (tests open a fresh loopback device
// each time). A clip may also be made when first heard (music: a run plays one or two songs
// of many), on the thread that first asks for its samples; once OpenAL holds such a clip,
// its own copy is let go (a song's few megabytes are not kept twice) and made again if asked
// for. A view of the samples lasts until the clip is next played.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// 16-bit samples read as floats in -1..1, converted as they are read.
class FloatSamples {
 public:
  explicit FloatSamples(std::span<const int16_t> pcm) : m_Pcm(pcm) {}
  static float ToFloat(int16_t s) { return float(s) / 32768.0f; }

  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = float;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = float;
    Iterator() = default;
    explicit Iterator(const int16_t* at) : m_At(at) {}
    float operator*() const { return ToFloat(*m_At); }
    float operator[](difference_type n) const { return ToFloat(m_At[n]); }
    Iterator& operator++() { return ++m_At, *this; }
    Iterator operator++(int) { return Iterator(m_At++); }
    Iterator& operator--() { return --m_At, *this; }
    Iterator operator--(int) { return Iterator(m_At--); }
    Iterator& operator+=(difference_type n) { return m_At += n, *this; }
    Iterator& operator-=(difference_type n) { return m_At -= n, *this; }
    Iterator operator+(difference_type n) const { return Iterator(m_At + n); }
    friend Iterator operator+(difference_type n, Iterator i) { return i + n; }
    Iterator operator-(difference_type n) const { return Iterator(m_At - n); }
    difference_type operator-(Iterator o) const { return m_At - o.m_At; }
    auto operator<=>(const Iterator&) const = default;

   private:
    const int16_t* m_At = nullptr;
  };

  Iterator begin() const { return Iterator(m_Pcm.data()); }
  Iterator end() const { return Iterator(m_Pcm.data() + m_Pcm.size()); }
  size_t size() const { return m_Pcm.size(); }
  bool empty() const { return m_Pcm.empty(); }
  float operator[](size_t i) const { return ToFloat(m_Pcm[i]); }
  float front() const { return ToFloat(m_Pcm.front()); }
  float back() const { return ToFloat(m_Pcm.back()); }

 private:
  std::span<const int16_t> m_Pcm;
};

class AudioClip {
 public:
  // Samples in -1..1 (beyond, they clip), rounded to 16 bits.
  AudioClip(std::string name, std::span<const float> samples, int sampleRate);
  AudioClip(std::string name, std::vector<int16_t> pcm, int sampleRate);
  // The samples come from `make` when first asked for.
  using Maker = std::function<std::vector<int16_t>()>;
  AudioClip(std::string name, int sampleRate, Maker make);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return m_Name; }
  int SampleRate() const { return m_SampleRate; }
  int Channels() const { return 1; }
  size_t SampleCount() const { return m_Count ? *m_Count : Data().size(); }
  float Length() const { return m_SampleRate > 0 ? float(SampleCount()) / float(m_SampleRate) : 0.0f; }
  std::span<const int16_t> Pcm() const { return Data(); }
  FloatSamples Samples() const { return FloatSamples(Pcm()); }
  // The samples are in this clip's memory (a clip made when first heard: not yet, or no
  // longer, as OpenAL holds them).
  bool InMemory() const { return !m_Make || !m_Pcm.empty(); }
  static int16_t ToPcm(float s);

  // The buffer id on the current device (0 when there is none or the upload failed).
  unsigned BufferFor(uint64_t deviceSerial) const;

 private:
  const std::vector<int16_t>& Data() const;

  std::string m_Name;
  mutable std::vector<int16_t> m_Pcm;
  Maker m_Make;
  mutable std::optional<size_t> m_Count;  // known once made
  int m_SampleRate;
  mutable unsigned m_Buffer = 0;
  mutable uint64_t m_BufferDevice = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
