// Reading and writing whole files, safely.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace VQLib {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes under a temporary name and renames, so that `path` holds the old content or the new, never half of one.
// Only the owner may read the file.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Whether a path that came from outside names something inside whatever folder it is joined to.
bool StaysInside(std::string_view relative_path);

// The baked content, which the build puts beside the folders of its presets: "package" and "published" are in it.
std::filesystem::path ContentFolder();

}  // namespace VQLib
