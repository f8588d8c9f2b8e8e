/*
 * Reads and replaces whole files, vets relative paths and locates the content folder, reporting
 * failure through return values.
 */
#include "lib/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace VQLib {
namespace {

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        // A signal came before anything was written; try again. Partial writes go round the loop
        // with the rest.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    // A file that shrank after its size was taken fails as a whole.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    // Always the same name, so that what a killed process left behind does not pile up.
    const std::string temporary = path.string() + ".writing";
    // `O_EXCL` below refuses an existing name, so a leftover must go first.
    unlink(temporary.c_str());
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;

    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    const bool written = WriteAll(file, content) && fsync(file) == 0;
    // `close` stands first so that it runs even after a failed write.
    if (close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

bool StaysInside(std::string_view relative_path) {
    // System calls would end the path at a zero byte.
    if (relative_path.empty() || relative_path.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path(relative_path);
    // Refuses "a/../b" too, though it would stay inside; "a..b" passes.
    return path.is_relative() && std::ranges::none_of(path, [](const auto& piece) { return piece == ".."; });
}

std::filesystem::path ContentFolder() {
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // From build/debug/bin/inkblade this gives build/content.
    return program.parent_path().parent_path().parent_path() / "content";
}

}  // namespace VQLib
