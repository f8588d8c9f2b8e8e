// Loads the baked tables as the game does, and fails the build when one is refused or is not read to its end.
#include <cstdlib>

#include "data/data_manager.h"
#include "data/table.h"
#include "lib/log.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        VQLib::LogProblem("usage: inkblade-check-tables FOLDER");
        return EXIT_FAILURE;
    }

    VQData::CDataManager data;
    bool sound = data.InitServer(argv[1]);
    if (!sound) VQLib::LogProblem("{}: missing, or refused by its table's rules", data.FailedFile());
    for (const auto& table : data.AllTables()) {
        if (table->UnreadLine() == 0) continue;
        VQLib::LogProblem("{}:{}: the loader stops at this row", table->FileName(), table->UnreadLine());
        sound = false;
    }
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
