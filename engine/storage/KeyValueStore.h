#pragma once
// The platform's persistent store of strings: four operations, nothing else. The game
// keeps its save record here; the app installs the SQLite store at start and tests use the
// in-memory one.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A store that cannot be opened, read or written. The message names the file.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) = 0;
  // The text under `key`, or nothing when the key is absent.
  virtual std::optional<std::string> GetString(std::string_view key) = 0;
  // Replaces what was there; durable once the call returns.
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  // Removes the key if present; nothing happens otherwise.
  virtual void DeleteKey(std::string_view key) = 0;

  // The store the game uses. Until the app installs one it is a process-wide in-memory
  // store, so code under test never touches the player's files.
  static KeyValueStore& Instance();
  static void SetInstance(std::shared_ptr<KeyValueStore> store);
};

}  // namespace Engine
