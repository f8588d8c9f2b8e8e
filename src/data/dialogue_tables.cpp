/*
 * Loads the three kinds of dialogue, each row an id followed by a group of cells per line, and
 * tells where an adventure dialogue ends.
 */
#include "data/dialogue_tables.h"

#include "data/row_reader.h"

namespace VQData {

bool CDataFightSpeak::Load(RowReader& in) {
    return in.IntoMap(rows_, &DialogueRow::id, [&](DialogueRow& row) {
        in.Cells(row.id);
        in.LastGroup(row.lines, &DialogueLine::speaker, &DialogueLine::text);
    });
}

bool CDataFightSpeak::IsSpeakEof(const DialogueRow* row, int line) {
    if (!row || line < 0 || line >= DialogueRow::kPlayedLines) return true;
    return row->lines[line].speaker <= 0 && row->lines[line].IsBlank();
}

bool CDataChessTxt::Load(RowReader& in) {
    return in.IntoMap(rows_, &ChessDialogueRow::id, [&](ChessDialogueRow& row) {
        in.Cells(row.id);
        in.LastGroup(row.lines, &DialogueLine::speaker, &DialogueLine::text);
    });
}

bool CDataXinShouDialog::Load(RowReader& in) {
    using Line = OpeningDialogueRow::Line;
    return in.IntoMap(rows_, &OpeningDialogueRow::id, [&](OpeningDialogueRow& row) {
        in.Cells(row.id);
        in.LastGroup(row.lines, &Line::side, &Line::speaker, &Line::text);
    });
}

}  // namespace VQData
