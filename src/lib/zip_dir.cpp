/*
 * Unpacks an archive by reading it once from front to back. `UnZipDir` checks the mark and counts,
 * then makes the folders, then has each file inflated, verified and written. Entries carry no
 * offsets, so each read must end exactly where the next begins, and the first failure ends the
 * run.
 */
#include "lib/zip_dir.h"

#include <fmt/format.h>
#include <zlib.h>

#include "lib/files.h"
#include "lib/md5.h"
#include "lib/stream.h"

namespace VQLib {
namespace {

constexpr std::string_view kMark = "vqzf";
constexpr int kMaxNameLength = 2046;
constexpr int kDigestLength = 32;
// No deflate stream yields more bytes than this for each of its own.
constexpr int64_t kMaxInflation = 1032;

bool ReadName(CPXStream& archive, std::string& name) {
    int32_t length = 0;
    // The length is checked before the name is read, and the name before a caller joins it to the
    // base folder.
    return archive.Read_INT(length) && length >= 1 && length <= kMaxNameLength && archive.ReadBytes(name, length) &&
           StaysInside(name);
}

std::optional<std::string> Inflate(const std::string& packed, int32_t size) {
    // Bounds the allocation by what the packed bytes could yield: 100 of them allow at most
    // 103200. The product is computed in 64 bits.
    if (size < 0 || size > std::ssize(packed) * kMaxInflation) return std::nullopt;

    std::string content(size, '\0');
    // With nothing packed, the check above has already forced `size` to 0.
    if (packed.empty()) return content;
    uLongf length = content.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(content.data()), &length,
                                  reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    // `uncompress` sets `length` to the bytes it produced, so a stream shorter than its stated
    // size is refused too.
    if (result != Z_OK || length != content.size()) return std::nullopt;
    return content;
}

bool UnpackFolder(CPXStream& archive, const std::filesystem::path& base) {
    std::string name;
    if (!ReadName(archive, name)) return false;
    // A folder that cannot be made shows when a file is written into it.
    std::error_code ignored;
    std::filesystem::create_directories(base / name, ignored);
    return true;
}

bool UnpackFile(CPXStream& archive, const std::filesystem::path& base) {
    std::string name;
    if (!ReadName(archive, name)) return false;
    fmt::print("unzip = {}\r\n", name);

    int32_t size = 0;
    int32_t packed_size = 0;
    std::string digest;
    std::string packed;
    // The order of these reads is the archive's layout and cannot change.
    if (!archive.Read_INT(size) || !archive.Read_INT(packed_size) || !archive.ReadBytes(digest, kDigestLength) ||
        !archive.ReadBytes(packed, packed_size)) {
        return false;
    }
    const std::optional<std::string> content = Inflate(packed, size);
    // The digest is compared before anything is written, so damaged content never reaches the
    // disk. An entry with no packed bytes skips the comparison.
    return content && (packed.empty() || Md5Of(*content) == digest) && WriteFileAtomically(base / name, *content);
}

}  // namespace

bool CZipDir::UnZipDir(const std::filesystem::path& base, const std::filesystem::path& archive) {
    const StreamHandle stream = CPXFStream::GetRFStream(archive);
    if (!stream) return false;
    fmt::print("begin unzip\r");

    std::string mark;
    int32_t files = 0;
    int32_t folders = 0;
    if (!stream->ReadBytes(mark, kMark.size()) || mark != kMark) return false;
    if (!stream->Read_INT(files) || files < 0) return false;
    // Folders are made only for the files that go into them, so an archive without files is done.
    if (files == 0) return true;
    if (!stream->Read_INT(folders) || folders < 0) return false;

    for (int i = 0; i < folders; ++i) {
        if (!UnpackFolder(*stream, base)) return false;
    }
    for (int i = 0; i < files; ++i) {
        if (!UnpackFile(*stream, base)) return false;
    }
    return true;
}

}  // namespace VQLib
