/*
 * Turns a file or text into a JSON value, reporting problems as DataError. ReadDataFile checks the
 * kind and size of the file before reading it whole. Parse then runs the library parser with a
 * Guard, which keeps one frame per open container to limit depth, spot repeated keys and build the
 * path of the field at fault. Guard does not know the source name, so it throws Refused and Parse
 * adds the source; the library's own errors are reworded there too.
 */
#include "engine/core/DataFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace Engine {

// The base is built first, from the parameters, before the members move them away. An empty field
// is left out: "a.json" with "no such file" reads "a.json: no such file".
DataError::DataError(std::string source, std::string field, std::string problem)
    : std::runtime_error(field.empty() ? fmt::format("{}: {}", source, problem)
                                       : fmt::format("{}: {}: {}", source, field, problem)),
      m_Source(std::move(source)),
      m_Field(std::move(field)),
      m_Problem(std::move(problem)) {}

std::string ReadDataFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  const std::string name = file.string();
  std::error_code ec;
  // With an error code, status does not throw. A failed lookup gives a status that counts as not
  // existing, so it is reported as a missing file.
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) throw DataError(name, "", "no such file");
  if (std::filesystem::is_directory(status)) throw DataError(name, "", "is a folder, not a file");
  if (!std::filesystem::is_regular_file(status)) throw DataError(name, "", "is not a regular file");
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) throw DataError(name, "", fmt::format("cannot be read ({})", ec.message()));
  if (size > maxBytes) throw DataError(name, "", fmt::format("is larger than {} bytes", maxBytes));
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(name, "", fmt::format("cannot be opened ({})", std::strerror(errno)));
  std::string text(size_t(size), '\0');
  in.read(text.data(), std::streamsize(size));
  // A file that shrank after its size was taken gives fewer bytes and is refused; one that grew is
  // read only up to the earlier size.
  if (in.gcount() != std::streamsize(size)) throw DataError(name, "", "cannot be read to its end");
  return text;
}

namespace Json {

using nlohmann::json;

namespace {

constexpr size_t DESCRIBED_TEXT = 40;

// A refusal found while parsing, turned into a DataError once the parser has unwound.
struct Refused {
  std::string field, problem;
};

// Follows the parser into the text: refuses deep nesting before the value is built (every
// later walk over it recurses) and a field given twice (the parser would keep the last).
class Guard {
 public:
  bool operator()(int depth, json::parse_event_t event, json& parsed) {
    using Event = json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // A container inside an array is an element of it, so it is counted in the parent's frame
        // before its own frame is pushed.
        CountElement();
        // The outermost container arrives with depth 0, so 32 levels pass and the 33rd is refused.
        if (depth >= MAX_DEPTH) throw Refused{Path(m_Frames.size()), fmt::format("nested deeper than {} levels", MAX_DEPTH)};
        m_Frames.emplace_back().array = event == Event::array_start;
        break;
      case Event::object_end:
      case Event::array_end: m_Frames.pop_back(); break;
      case Event::key: {
        Frame& frame = m_Frames.back();
        frame.key = parsed.get<std::string>();
        // The key is stored in the frame before this check, so the reported path ends in the
        // repeated field itself.
        if (!frame.keys.insert(frame.key).second) throw Refused{Path(m_Frames.size()), "given twice"};
        break;
      }
      case Event::value: CountElement(); break;
    }
    // True tells the parser to keep the value; false would drop it from the result.
    return true;
  }

 private:
  struct Frame {
    bool array = false;
    size_t elements = 0;
    std::string key;  // of the field being read
    std::set<std::string> keys;
  };

  void CountElement() {
    if (!m_Frames.empty() && m_Frames.back().array) ++m_Frames.back().elements;
  }

  // The field being read in each of the first `frames` containers.
  std::string Path(size_t frames) const {
    // For a second "wave" in the second object of a list named "layers", the frames are an object
    // at key layers, an array with 2 elements counted and an object at key wave, which gives
    // "layers[1].wave". An array's count is at least 1 whenever something inside it is reported,
    // so taking 1 off cannot wrap.
    std::string path;
    for (size_t i = 0; i < frames; ++i) {
      const Frame& f = m_Frames[i];
      if (f.array) path += fmt::format("[{}]", f.elements - 1);
      else path += (path.empty() ? "" : ".") + f.key;
    }
    return path;
  }

  std::vector<Frame> m_Frames;
};

std::string Position(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  const size_t line = 1 + size_t(std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n'));
  const size_t lineStart = offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);
  const size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return fmt::format("line {}, column {}", line, column);
}

// The library's message without its "[json.exception...] parse error at ...: " prefix.
std::string Phrase(const std::string& what) {
  const size_t bracket = what.find("] ");
  std::string phrase = bracket == std::string::npos ? what : what.substr(bracket + 2);
  if (phrase.rfind("parse error", 0) == 0)
    if (const size_t colon = phrase.find(": "); colon != std::string::npos) phrase = phrase.substr(colon + 2);
  return phrase;
}

}  // namespace

json Parse(std::string_view text, const std::string& source) {
  Guard guard;
  try {
    return json::parse(text.begin(), text.end(), [&guard](int depth, json::parse_event_t event, json& parsed) {
      return guard(depth, event, parsed);
    });
  } catch (const Refused& r) {
    throw DataError(source, r.field, r.problem);
  } catch (const json::parse_error& e) {
    // The library counts bytes from 1 while Position counts from 0; a count of 0 stays 0 instead
    // of wrapping. This handler must come before the one for json::exception, its base class.
    throw DataError(source, "", Position(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + Phrase(e.what()));
  } catch (const json::exception& e) {
    // A number beyond a double's range: the library names the number but not where it is.
    const std::string what = e.what();
    // The text between the first and last quote of the message is taken as the number and looked
    // up in the source to recover a position. Without quotes or a match, the message goes out with
    // no position.
    const size_t open = what.find('\''), close = what.rfind('\'');
    if (open != std::string::npos && close > open) {
      const std::string number = what.substr(open + 1, close - open - 1);
      if (const size_t at = text.find(number); at != std::string_view::npos)
        throw DataError(source, "", fmt::format("{}: the number {} is too large", Position(text, at), number));
    }
    throw DataError(source, "", Phrase(what));
  }
}

json ParseFile(const std::filesystem::path& file) { return Parse(ReadDataFile(file), file.string()); }

std::string Describe(const json& value) {
  switch (value.type()) {
    case json::value_t::string: {
      const auto& s = value.get_ref<const std::string&>();
      if (s.size() <= DESCRIBED_TEXT) return value.dump();
      // The text is longer than 40 bytes here, so s[40] exists. If a two-byte character fills
      // bytes 39 and 40, the cut moves back to 39; half a character would make dump throw.
      size_t cut = DESCRIBED_TEXT;
      while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
      return json(s.substr(0, cut)).dump() + "...";
    }
    case json::value_t::array: return fmt::format("a list of {} items", value.size());
    case json::value_t::object: return "an object";
    case json::value_t::boolean:
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
    case json::value_t::null: return value.dump();
    default: return "a value of another kind";
  }
}

}  // namespace Json
}  // namespace Engine
