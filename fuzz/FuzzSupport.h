#pragma once
// What the fuzz programs share: the input as text, as a file for the loaders that read
// files, and a way to stop on a broken promise so that the fuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A folder of this process's own under the system's temporary folder, made on first use.
const std::filesystem::path& ScratchFolder();

// Writes `text` to `relative` under the scratch folder (making its folders); returns the path.
std::filesystem::path WriteScratchFile(const std::filesystem::path& relative, std::string_view text);

// Ends the run with `what` on stderr; the fuzzer reports it as a crash and keeps the input.
[[noreturn]] void Fail(std::string_view what);

// Fails unless a loader's error message names the text it came from.
void ExpectNamed(std::string_view message, std::string_view source);

}  // namespace Fuzz
