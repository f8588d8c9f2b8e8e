// Finds the game's files: in the search paths first, in the package last.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    Files(std::string package_folder, std::string writable_folder);

    // Both end in "/".
    const std::string& packageFolder() const { return package_folder_; }
    const std::string& writableFolder() const { return writable_folder_; }
    void addSearchPath(std::string folder);

    // The full path of a file. A name that would leave the folders finds nothing.
    std::optional<std::string> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    std::optional<std::string> read(std::string_view name) const;

private:
    std::string package_folder_;
    std::string writable_folder_;
    std::vector<std::string> search_paths_;
};

}  // namespace engine
