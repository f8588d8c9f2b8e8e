/*
 * Keeps an ordered list of folders, each ending in a slash, and looks a name up in them until one
 * holds a regular file of that name. Reading goes through the same lookup, so the check on the
 * name covers it too.
 */
#include "engine/files.h"

#include <filesystem>

#include "lib/files.h"

namespace engine {
namespace {

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

}  // namespace

Files::Files(std::string package_folder, std::string writable_folder)
    : package_folder_(withSlash(std::move(package_folder))),
      writable_folder_(withSlash(std::move(writable_folder))),
      search_paths_{package_folder_} {
    std::error_code ignored;  // A folder that cannot be made shows when something is written to it.
    std::filesystem::create_directories(writable_folder_, ignored);
}

void Files::addSearchPath(std::string folder) {
    // The package folder is the last entry from the constructor on, so end() - 1 is valid and
    // added folders come before it, in the order they were added.
    search_paths_.insert(search_paths_.end() - 1, withSlash(std::move(folder)));
}

std::optional<std::string> Files::find(std::string_view name) const {
    if (!VQLib::StaysInside(name)) return std::nullopt;
    for (const std::string& folder : search_paths_) {
        std::string path = folder + std::string(name);
        if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::optional<std::string> path = find(name);
    return path ? VQLib::ReadFile(*path) : std::nullopt;
}

}  // namespace engine
