#pragma once
// A PNG read back to its pixels, so a test checks what was drawn, not how big the file is.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::array<uint8_t, 4>> pixels;  // RGBA, row by row
  std::string error;                           // why the file could not be read; empty if it was

  static Picture Read(const std::filesystem::path& file) {
    Picture p;
    int channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) {
      p.error = file.string() + ": " + stbi_failure_reason();
      return p;
    }
    p.pixels.resize(size_t(p.width) * size_t(p.height));
    std::copy_n(data, p.pixels.size() * 4, p.pixels.front().data());
    stbi_image_free(data);
    return p;
  }

  bool operator==(const Picture& other) const {
    return width == other.width && height == other.height && pixels == other.pixels;
  }

  // The share of pixels that differ from the picture's most common colour: 0 for a blank
  // picture of one colour, whatever that colour is.
  double ShareApartFromTheBackground() const {
    if (pixels.empty()) return 0;
    std::map<std::array<uint8_t, 4>, size_t> counts;
    for (const auto& p : pixels) ++counts[p];
    size_t most = 0;
    for (const auto& [colour, count] : counts) most = std::max(most, count);
    return double(pixels.size() - most) / double(pixels.size());
  }

  size_t DistinctColours() const {
    std::vector<std::array<uint8_t, 4>> sorted = pixels;
    std::sort(sorted.begin(), sorted.end());
    return size_t(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
  }
};
