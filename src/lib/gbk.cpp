/*
 * Converts whole texts through iconv, with one converter per direction and thread. Each is opened
 * at the thread's first call and closed when the thread ends; a failed opening is kept as well, so
 * later calls there report the same code.
 */
#include "lib/gbk.h"

#include <algorithm>
#include <cstdint>

#include <iconv.h>

namespace {

// Opening a converter costs far more than converting a table cell, so each thread keeps its own open.
class Converter {
public:
    Converter(const char* from, const char* to, Conversion::Code unavailable, Conversion::Code invalid)
        : handle_(iconv_open(to, from)), unavailable_(unavailable), invalid_(invalid) {}
    // A copy would close the same handle twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (IsOpen()) iconv_close(handle_);
    }

    Conversion Convert(std::string_view input) {
        if (!IsOpen()) return {unavailable_};

        std::string text(input);
        // Bytes below 0x80 mean the same in both encodings, so plain ASCII is returned without
        // calling iconv.
        if (std::ranges::any_of(input, [](unsigned char byte) { return byte >= 0x80; })) {
            // The one-byte euro sign of GBK grows the most.
            text.resize(input.size() * 3);
            char* in = const_cast<char*>(input.data());
            char* out = text.data();
            size_t in_left = input.size();
            size_t out_left = text.size();
            // Also fails on a character cut off at the end of the input.
            if (iconv(handle_, &in, &in_left, &out, &out_left) == static_cast<size_t>(-1)) return {invalid_};
            text.resize(text.size() - out_left);
        }
        // Without a zero byte `find` gives the largest size, and the length stays.
        text.resize(std::min(text.size(), text.find('\0')));
        return {Conversion::kOk, std::move(text)};
    }

private:
    // `iconv_open` reports failure as -1, not as null.
    bool IsOpen() const { return reinterpret_cast<intptr_t>(handle_) != -1; }

    iconv_t handle_;
    Conversion::Code unavailable_;
    Conversion::Code invalid_;
};

}  // namespace

Conversion ASCII2UTF8(std::string_view gbk) {
    // The code names the source first, while `iconv_open` wants the target first; the constructor
    // swaps them.
    thread_local Converter converter("GBK", "UTF-8", Conversion::kNoGbkReader, Conversion::kInvalidGbk);
    return converter.Convert(gbk);
}

Conversion UTF82ASCII(std::string_view utf8) {
    thread_local Converter converter("UTF-8", "GBK", Conversion::kNoGbkWriter, Conversion::kInvalidUtf8);
    return converter.Convert(utf8);
}
