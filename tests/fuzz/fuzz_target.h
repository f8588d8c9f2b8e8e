// A fuzzer is a class that sets itself up once and then takes one input after another:
//
//     struct Target {
//         void operator()(std::string_view input);
//     };
//     FUZZ_TARGET(Target)
#pragma once

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "lib/log.h"
#include "temp_folder.h"

namespace test {

// A folder for the readers that take only files.
class InputFolder : public TempFolder {
public:
    std::filesystem::path Put(std::string_view name, std::string_view content) const {
        std::ofstream(Path() / name, std::ios::binary) << content;
        return Path() / name;
    }
};

}  // namespace test

#define FUZZ_TARGET(Target)                                                      \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t length) { \
        static Target target = [] {                                              \
            VQLib::SetLogSink([](VQLib::LogLevel, std::string_view) {});         \
            return Target();                                                     \
        }();                                                                     \
        target({reinterpret_cast<const char*>(bytes), length});                  \
        return 0;                                                                \
    }
