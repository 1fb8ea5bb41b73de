#pragma once
// One log for the whole game. Lines read "[Facility] message" and go to stderr and, once
// the app has chosen one, a log file. Tests capture lines with Log::Capture.
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view facility, std::string_view message);

inline void Info(std::string_view facility, std::string_view message) { Write(Level::Info, facility, message); }
inline void Warning(std::string_view facility, std::string_view message) { Write(Level::Warning, facility, message); }
inline void Error(std::string_view facility, std::string_view message) { Write(Level::Error, facility, message); }

template <class... A>
void Info(std::string_view facility, fmt::format_string<A...> f, A&&... args) {
  Write(Level::Info, facility, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void Warning(std::string_view facility, fmt::format_string<A...> f, A&&... args) {
  Write(Level::Warning, facility, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void Error(std::string_view facility, fmt::format_string<A...> f, A&&... args) {
  Write(Level::Error, facility, fmt::format(f, std::forward<A>(args)...));
}

// Writes every line to `file` as well, starting it afresh: the log of the session before
// moves to PreviousSessionFile(file), replacing the one before it, so the logs never hold
// more than two sessions. Should the move fail the lines are appended to `file`.
void StartSessionFile(const std::filesystem::path& file);
// "vorlaine.log" -> "vorlaine.previous.log".
std::filesystem::path PreviousSessionFile(const std::filesystem::path& file);
// Silences stderr (the file and captures still get the lines).
void SetQuiet(bool quiet);

// Collects the lines written while it lives; captures nest.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<std::string>& Lines() const { return m_Lines; }
  bool Contains(std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  void Clear() { m_Lines.clear(); }

 private:
  friend void Write(Level, std::string_view, std::string_view);
  std::vector<std::string> m_Lines;
  Capture* m_Outer;
};

}  // namespace Engine::Log
