// A packed directory. Nothing may appear beside the folder that it is unpacked into.
#include "fuzz_target.h"
#include "lib/zip_dir.h"

namespace {

struct Archives {
    void operator()(std::string_view input) const {
        const test::InputFolder folder;
        std::filesystem::create_directory(folder / "base");
        VQLib::CZipDir::UnZipDir(folder / "base/", folder.Put("archive", input));
        if (std::distance(std::filesystem::directory_iterator(folder.Path()), {}) != 2) std::abort();
    }
};

}  // namespace

FUZZ_TARGET(Archives)
