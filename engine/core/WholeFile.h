#pragma once
// Writes a file in one go and says whether all of it reached the disk: a full disk may only
// show when the file is closed, so the close is checked too.
#include <string>
#include <string_view>

namespace Engine {

// False, with the system's reason in `reason` ("No space left on device"), when `bytes`
// could not all be written to `path`.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& reason);

}  // namespace Engine
