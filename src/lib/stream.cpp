/*
 * Implements reference counting and the file and memory streams. A factory gives the new stream to
 * itself as its origin and hands out the first reference in a `StreamHandle`; the last `Release`
 * destroys it. The string helpers rest on the virtual `Read`, `Write` and position calls, so they
 * serve both kinds of stream.
 */
#include "lib/stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "values are moved as their raw bytes");

namespace {

StreamHandle WithFirstReference(std::unique_ptr<CPXStream> stream) {
    CPXStream* self = stream.get();
    self->SetOrigin(std::move(stream));
    return StreamHandle(self);
}

}  // namespace

int CPXUnknown::Release() {
    const int left = --references_;
    // The origin may be this object, so it leaves the member before it is destroyed.
    const std::unique_ptr<CPXUnknown> doomed = left <= 0 ? std::move(origin_) : nullptr;
    // The result is taken before `doomed` is destroyed, and no member is touched after that.
    return left;
}

void CPXUnknown::SetOrigin(std::unique_ptr<CPXUnknown> origin) {
    origin_ = std::move(origin);
    AddRef();
}

bool CPXStream::Read_String(std::string& text) {
    int32_t length = 0;
    return Read_INT(length) && ReadBytes(text, length);
}

bool CPXStream::Write_String(const char* text) {
    if (!text) return false;
    const auto length = static_cast<int32_t>(std::strlen(text));
    return Write_INT(length) && Write(text, length);
}

bool CPXStream::ReadBytes(std::string& bytes, int count) {
    bytes.clear();
    // Compared with what is left, not the whole length: at position 90 of 100, a count of 11 fails
    // before anything is allocated.
    if (count < 0 || count > GetLength() - GetCurrentPos()) return false;
    bytes.resize(count);
    if (Read(bytes.data(), count)) return true;
    bytes.clear();
    return false;
}

StreamHandle CPXFStream::GetRFStream(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) file = std::fopen(path.c_str(), "rb");
    return file ? WithFirstReference(std::make_unique<CPXFStream>(file)) : nullptr;
}

int64_t CPXFStream::GetLength() {
    const int64_t position = GetCurrentPos();
    // The length is found by moving to the end, so the old position must be restored or the
    // caller's next read would start there.
    SeekEnd(0);
    const int64_t length = GetCurrentPos();
    SeekBegin(position);
    return length;
}

int64_t CPXFStream::GetCurrentPos() {
    return std::ftell(file_);
}

bool CPXFStream::SeekBegin(int64_t position) {
    return std::fseek(file_, position, SEEK_SET) == 0;
}

bool CPXFStream::SeekEnd(int64_t offset) {
    return std::fseek(file_, offset, SEEK_END) == 0;
}

bool CPXFStream::SeekCur(int64_t offset) {
    return std::fseek(file_, offset, SEEK_CUR) == 0;
}

bool CPXFStream::Read(void* destination, int count) {
    // A short read counts as failure, yet the file position may have moved.
    return count >= 0 && std::fread(destination, 1, count, file_) == static_cast<size_t>(count);
}

bool CPXFStream::Write(const void* source, int count) {
    return count >= 0 && std::fwrite(source, 1, count, file_) == static_cast<size_t>(count);
}

StreamHandle CPXMStream::GetMStream(std::string_view bytes) {
    return WithFirstReference(std::make_unique<CPXMStream>(bytes));
}

bool CPXMStream::SeekBegin(int64_t position) {
    // The position just past the last byte is refused here, though a read can leave the stream
    // there.
    if (position < 0 || position >= GetLength()) return false;
    position_ = position;
    return true;
}

bool CPXMStream::SeekEnd(int64_t offset) {
    // Offset 0 means the last byte: in a stream of 10 bytes it lands on 9.
    return offset >= 0 && SeekBegin(GetLength() - 1 - offset);
}

bool CPXMStream::SeekCur(int64_t offset) {
    // The first test keeps a huge offset from overflowing the sum.
    return offset < GetLength() && SeekBegin(position_ + offset);
}

bool CPXMStream::Read(void* destination, int count) {
    if (!HasRoomFor(count)) return false;
    position_ += static_cast<int64_t>(bytes_.copy(static_cast<char*>(destination), count, position_));
    return true;
}

bool CPXMStream::Write(const void* source, int count) {
    if (!HasRoomFor(count)) return false;
    std::copy_n(static_cast<const char*>(source), count, bytes_.begin() + position_);
    position_ += count;
    return true;
}
