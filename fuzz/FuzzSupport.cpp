/*
 * Shared helpers for fuzz targets: a scratch folder for loaders that read files, and checks that
 * abort the process when they fail.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"

namespace Fuzz {

// Created on the first call; the process id keeps fuzzers running in parallel apart.
const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path f = std::filesystem::temp_directory_path() / ("vorlaine-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return f;
  }();
  return folder;
}

// Creates missing parent folders and replaces earlier contents. Binary mode keeps the input's
// bytes unchanged.
std::filesystem::path WriteScratchFile(const std::filesystem::path& relative, std::string_view text) {
  const std::filesystem::path file = ScratchFolder() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), std::streamsize(text.size()));
  if (!out) Fail("cannot write the scratch file " + file.string());
  return file;
}

// libFuzzer treats the abort as a crash and saves the input that caused it.
void Fail(std::string_view what) {
  std::cerr << "[Fuzz] " << what << "\n";
  std::abort();
}

// A plain substring search, so an empty `source` matches every message.
void ExpectNamed(std::string_view message, std::string_view source) {
  if (message.find(source) == std::string_view::npos)
    Fail("the error does not name " + std::string(source) + ": " + std::string(message));
}

}  // namespace Fuzz

// libFuzzer calls this once before the first input. The loaders' log lines would cost more
// than the loading itself.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetQuiet(true);
  return 0;
}
