// Unpacks a packed directory: the mark "vqzf", the counts of files and of folders, the folders' names, and then each
// file as its name, its two sizes, its MD5 and a zlib stream.
#pragma once

#include <filesystem>

namespace VQLib {

class CZipDir {
public:
    // Stops with false at the first entry that is damaged or would leave `base`. What was written before stays.
    static bool UnZipDir(const std::filesystem::path& base, const std::filesystem::path& archive);
};

}  // namespace VQLib
