// The list format that the update server and the two local records share:
//
//     url=<url>
//     path=<path below the writable folder>
//     md5=<digest of the file>
//     <an empty line>
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

struct FileVersion {
    std::string url;
    std::string md5;
};

// By path.
using VersionList = std::map<std::string, FileVersion, std::less<>>;

// Whether a path lies below "data/". The rest of the writable folder, such as the settings and the saved games, is not
// the update server's to replace.
bool IsUpdatable(std::string_view path);

// The entries before the first incomplete one. A repeated path keeps its first entry; one that is not updatable is
// left out.
VersionList ParseVersionList(std::string_view text);
std::string WriteVersionList(const VersionList& list);

// The rest of the line after the next `key` from `position` on, which moves past that line.
std::optional<std::string_view> getValue(std::string_view text, std::string_view key, size_t& position);

// Joins two parts of a path or a URL with a slash, unless one of them brings its own.
std::string JoinPath(std::string_view left, std::string_view right);
