// Byte streams over a file or a block of memory, with typed little-endian readers and writers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// An object that counts its references and destroys its origin with the last one.
class CPXUnknown {
public:
    CPXUnknown() = default;
    CPXUnknown(const CPXUnknown&) = delete;
    CPXUnknown& operator=(const CPXUnknown&) = delete;
    virtual ~CPXUnknown() = default;

    virtual int AddRef() { return ++references_; }
    virtual int GetRef() const { return references_; }
    virtual int Release();
    // Takes over `origin`, usually this very object, and adds the first reference.
    virtual void SetOrigin(std::unique_ptr<CPXUnknown> origin);

private:
    int references_ = 0;
    std::unique_ptr<CPXUnknown> origin_;
};

// Every seek, read and write says whether it succeeded.
class CPXStream : public CPXUnknown {
public:
    virtual int64_t GetLength() = 0;
    virtual int64_t GetCurrentPos() = 0;
    virtual bool SeekBegin(int64_t position) = 0;
    virtual bool SeekEnd(int64_t offset) = 0;
    virtual bool SeekCur(int64_t offset) = 0;
    virtual bool Read(void* destination, int count) = 0;
    virtual bool Write(const void* source, int count) = 0;

    bool Read_CHAR(char& value) { return ReadValue(value); }
    bool Read_BYTE(uint8_t& value) { return ReadValue(value); }
    bool Read_SHORT(int16_t& value) { return ReadValue(value); }
    bool Read_WORD(uint16_t& value) { return ReadValue(value); }
    bool Read_INT(int32_t& value) { return ReadValue(value); }
    bool Read_BOOL(int32_t& value) { return ReadValue(value); }
    bool Read_UINT(uint32_t& value) { return ReadValue(value); }
    bool Read_LONG(int32_t& value) { return ReadValue(value); }
    bool Read_DWORD(uint32_t& value) { return ReadValue(value); }
    bool Read_LLONG(int64_t& value) { return ReadValue(value); }
    bool Read_ULLONG(uint64_t& value) { return ReadValue(value); }
    bool Read_FLOAT(float& value) { return ReadValue(value); }
    bool Read_DOUBLE(double& value) { return ReadValue(value); }

    bool Write_CHAR(char value) { return WriteValue(value); }
    bool Write_BYTE(uint8_t value) { return WriteValue(value); }
    bool Write_SHORT(int16_t value) { return WriteValue(value); }
    bool Write_WORD(uint16_t value) { return WriteValue(value); }
    bool Write_INT(int32_t value) { return WriteValue(value); }
    bool Write_BOOL(int32_t value) { return WriteValue(value); }
    bool Write_UINT(uint32_t value) { return WriteValue(value); }
    bool Write_LONG(int32_t value) { return WriteValue(value); }
    bool Write_DWORD(uint32_t value) { return WriteValue(value); }
    bool Write_LLONG(int64_t value) { return WriteValue(value); }
    bool Write_ULLONG(uint64_t value) { return WriteValue(value); }
    bool Write_FLOAT(float value) { return WriteValue(value); }
    bool Write_DOUBLE(double value) { return WriteValue(value); }

    // A string is its 32-bit length and then its bytes.
    bool Read_String(std::string& text);
    bool Write_String(const char* text);
    // Reads `count` bytes, allocating nothing for a count that the stream cannot hold.
    bool ReadBytes(std::string& bytes, int count);

private:
    template <class T>
    bool ReadValue(T& value) {
        return Read(&value, sizeof value);
    }
    template <class T>
    bool WriteValue(T value) {
        return Write(&value, sizeof value);
    }
};

struct ReleaseReference {
    void operator()(CPXUnknown* object) const { object->Release(); }
};

// Holds one reference to a stream.
using StreamHandle = std::unique_ptr<CPXStream, ReleaseReference>;

class CPXFStream final : public CPXStream {
public:
    // A stream that reads the file, or null when it cannot be opened.
    static StreamHandle GetRFStream(const std::filesystem::path& path);

    // Takes over an open file.
    explicit CPXFStream(std::FILE* file) : file_(file) {}
    ~CPXFStream() override { std::fclose(file_); }

    int64_t GetLength() override;
    int64_t GetCurrentPos() override;
    bool SeekBegin(int64_t position) override;
    bool SeekEnd(int64_t offset) override;
    bool SeekCur(int64_t offset) override;
    bool Read(void* destination, int count) override;
    bool Write(const void* source, int count) override;

private:
    std::FILE* file_;
};

// A copy of some bytes that never grows. A seek must land on one of them, and `SeekEnd` counts back from the last.
class CPXMStream final : public CPXStream {
public:
    static StreamHandle GetMStream(std::string_view bytes);

    explicit CPXMStream(std::string_view bytes) : bytes_(bytes) {}

    int64_t GetLength() override { return std::ssize(bytes_); }
    int64_t GetCurrentPos() override { return position_; }
    bool SeekBegin(int64_t position) override;
    bool SeekEnd(int64_t offset) override;
    bool SeekCur(int64_t offset) override;
    bool Read(void* destination, int count) override;
    bool Write(const void* source, int count) override;

private:
    bool HasRoomFor(int count) const { return count >= 0 && position_ + count <= std::ssize(bytes_); }

    std::string bytes_;
    int64_t position_ = 0;
};

// Frees an array and leaves its pointer null.
template <class T>
void ReleasePA(std::unique_ptr<T[]>& array) {
    array.reset();
}
