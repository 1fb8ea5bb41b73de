#pragma once
// The review tools behind the command line: the look gallery and one sound of the bank.
#include <string>

namespace Vorlaine::Content {

// Writes the gallery PNGs into `dir`; returns the process exit code.
int RenderGallery(const std::string& dir);
// Writes one sound event to a WAV file; returns the process exit code.
int RenderSoundToFile(const std::string& eventName, const std::string& path);

}  // namespace Vorlaine::Content
