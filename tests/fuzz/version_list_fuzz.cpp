// A list from the update server. No path in it may leave the writable folder.
#include "fuzz_target.h"
#include "lib/files.h"
#include "update/version_list.h"

namespace {

struct Lists {
    void operator()(std::string_view input) const {
        for (const auto& [path, version] : ParseVersionList(WriteVersionList(ParseVersionList(input)))) {
            if (!(std::filesystem::path("/home") / path).lexically_normal().string().starts_with("/home/"))
                std::abort();
        }
    }
};

}  // namespace

FUZZ_TARGET(Lists)
