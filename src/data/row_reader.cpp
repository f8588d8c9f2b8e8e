#include "data/row_reader.h"

#include <optional>

#include "lib/gbk.h"

namespace VQData {
namespace {

template <class Field>
bool Assign(Field& field, const std::optional<Field>& cell) {
    if (cell) field = *cell;
    return cell.has_value();
}

}  // namespace

bool RowReader::Finish(size_t row_count) const {
    G_LOGERROR("%s%d", count_label_.c_str(), static_cast<int>(row_count));
    return true;
}

void RowReader::Read(int& field, Separator separator) {
    if (IsReadable()) readable_ = Assign(field, cells_.ReadINT(separator));
}

void RowReader::Read(bool& field, Separator separator) {
    int number = 0;
    Read(number, separator);
    field = number != 0;
}

void RowReader::Read(float& field, Separator separator) {
    if (IsReadable()) readable_ = Assign(field, cells_.ReadFLOAT(separator));
}

void RowReader::Read(VQLib::TimeOfDay& field, Separator separator) {
    if (IsReadable()) readable_ = Assign(field, cells_.ReadTimer(separator));
}

// A cell that is not valid GBK is kept as the empty text.
void RowReader::Read(std::string& field, Separator separator) {
    if (!IsReadable()) return;
    const auto gbk = cells_.ReadString(separator);
    readable_ = gbk.has_value();
    if (gbk) field = ASCII2UTF8(*gbk).text;
}

}  // namespace VQData
