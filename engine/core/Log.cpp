/*
 * Hands a line to the current capture, stderr and the session file, whichever of them are on.
 * Their state sits in one static Sink that Write reads, StartSessionFile and SetQuiet change, and
 * Capture objects stack themselves on through m_Outer.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine::Log {
namespace {

struct Sink {
  std::FILE* file = nullptr;
  bool quiet = false;
  Capture* capture = nullptr;
};

// Built on first use, so logging works even while other globals are being constructed.
Sink& TheSink() {
  static Sink sink;
  return sink;
}

const char* LevelPrefix(Level level) {
  switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Write(Level level, std::string_view facility, std::string_view message) {
  Sink& sink = TheSink();
  std::string line;
  if (!facility.empty()) line = fmt::format("[{}] {}", facility, message);
  else line = std::string(message);
  // Captured without the level prefix, unlike the printed lines.
  if (sink.capture) sink.capture->m_Lines.push_back(line);
  if (!sink.quiet) fmt::print(stderr, "{}{}\n", LevelPrefix(level), line);
  if (sink.file) {
    fmt::print(sink.file, "{}{}\n", LevelPrefix(level), line);
    // Flushed per line so that a crash does not lose the last ones.
    std::fflush(sink.file);
  }
}

void StartSessionFile(const std::filesystem::path& file) {
  Sink& sink = TheSink();
  if (sink.file) std::fclose(sink.file);
  std::error_code moved;
  if (std::filesystem::exists(file, moved)) std::filesystem::rename(file, PreviousSessionFile(file), moved);
  // An error in moved means the old log is still in place, and "w" would wipe it. The warning
  // waits until after the open so that it reaches the file too.
  sink.file = std::fopen(file.c_str(), moved ? "a" : "w");
  if (moved)
    Write(Level::Warning, "Log",
          fmt::format("cannot keep the last session's log as {}: {}", PreviousSessionFile(file).string(), moved.message()));
  if (!sink.file) Write(Level::Warning, "Log", fmt::format("cannot open log file {}", file.string()));
}

std::filesystem::path PreviousSessionFile(const std::filesystem::path& file) {
  std::filesystem::path previous = file;
  previous.replace_filename(file.stem().string() + ".previous" + file.extension().string());
  return previous;
}

void SetQuiet(bool quiet) { TheSink().quiet = quiet; }

// Captures must end in the reverse order of their creation, as each restores the one before it.
Capture::Capture() : m_Outer(TheSink().capture) { TheSink().capture = this; }
Capture::~Capture() {
  TheSink().capture = m_Outer;
  // Lines went to the inner capture alone while it lived; the outer one receives them here, less
  // those cleared.
  if (m_Outer) m_Outer->m_Lines.insert(m_Outer->m_Lines.end(), m_Lines.begin(), m_Lines.end());
}

bool Capture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t Capture::Count(std::string_view fragment) const {
  size_t n = 0;
  for (const auto& l : m_Lines)
    if (l.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace Engine::Log
