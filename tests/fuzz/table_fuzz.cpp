// One file, read as each of the tables.
#include "data/data_manager.h"
#include "data/table.h"
#include "fuzz_target.h"

namespace {

class Tables {
public:
    Tables() { data_.ConstruchtObjects(); }

    void operator()(std::string_view input) {
        const std::string file = folder_.Put("table.csv", input);
        for (const auto& table : data_.AllTables()) {
            // The callback ignores the name it is asked for, so each table in turn parses the same
            // input. Release follows each Init because the tables are members and outlast the
            // call.
            table->Init("", [&](const std::string&) { return file; });
            table->Release();
        }
    }

private:
    test::InputFolder folder_;
    VQData::CDataManager data_;
};

}  // namespace

FUZZ_TARGET(Tables)
