/*
 * Reads and writes version lists as text and holds the path rule that the reader applies. One
 * position runs forward through the text, so the keys of an entry must come in the order url,
 * path, md5, and whatever lies between them is skipped.
 */
#include "update/version_list.h"

#include <fmt/format.h>

#include "lib/files.h"
#include "lib/log.h"

bool IsUpdatable(std::string_view path) {
    return path.starts_with("data/") && VQLib::StaysInside(path);
}

VersionList ParseVersionList(std::string_view text) {
    size_t position = 0;
    const auto next = [&](std::string_view key) {
        const std::optional<std::string_view> value = getValue(text, fmt::format("{}=", key), position);
        if (!value) VQLib::Log("get {} fail", key);
        return value;
    };

    VersionList list;
    while (const auto url = next("url")) {
        const auto path = next("path");
        const auto md5 = path ? next("md5") : std::nullopt;
        if (!md5) break;
        if (IsUpdatable(*path)) {
            list.try_emplace(std::string(*path), FileVersion{std::string(*url), std::string(*md5)});
        } else {
            VQLib::LogProblem("update: ignoring \"{}\", which is outside the game's data", *path);
        }
    }
    return list;
}

std::string WriteVersionList(const VersionList& list) {
    std::string text;
    for (const auto& [path, version] : list) {
        fmt::format_to(std::back_inserter(text), "url={}\npath={}\nmd5={}\n\n", version.url, path, version.md5);
    }
    return text;
}

std::optional<std::string_view> getValue(std::string_view text, std::string_view key, size_t& position) {
    const size_t found = text.find(key, position);
    // A key that ends the text counts as missing, while one followed by a line break has an empty
    // value.
    if (found == std::string_view::npos || found + key.size() == text.size()) return std::nullopt;

    const size_t start = found + key.size();
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    // In "url=a\npath=b" the value ends at 5 and the next search starts at 6. After a last line
    // without a break the position is one past the size, where find gives npos.
    position = end + 1;
    return text.substr(start, end - start);
}

std::string JoinPath(std::string_view left, std::string_view right) {
    return fmt::format("{}{}{}", left, left.ends_with('/') || right.starts_with('/') ? "" : "/", right);
}
