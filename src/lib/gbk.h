// Converting between GBK, in which the tables and some of the server's texts are written, and UTF-8.
// Safe from any thread.
#pragma once

#include <string>
#include <string_view>

struct Conversion {
    enum Code { kOk = 0, kNoGbkReader = 78, kInvalidGbk = 93, kNoGbkWriter = 133, kInvalidUtf8 = 148 };

    Code code = kOk;
    std::string text;  // Ends before the input's first zero byte. Empty after a failure.

    explicit operator bool() const { return code == kOk; }
};

// One invalid sequence fails the whole text.
Conversion ASCII2UTF8(std::string_view gbk);
Conversion UTF82ASCII(std::string_view utf8);
