/*
 * Replaces the file's contents with the given bytes, reporting the first failure among open, write
 * and close.
 */
#include "engine/core/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine {

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& reason) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Saved before fclose, which may overwrite errno.
  int error = errno;
  if (file && std::fclose(file) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) reason = std::strerror(error);
  return written;
}

}  // namespace Engine
