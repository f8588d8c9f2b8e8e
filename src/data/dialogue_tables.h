// The dialogues: of the adventure, of the chess levels and of the prologue.
#pragma once

#include <array>

#include "data/table.h"

namespace VQData {

struct DialogueLine {
    static constexpr int kPlayer = 0;
    static constexpr int kSectMaster = 1;

    int speaker = 0;  // One of the two above, an opponent's id, or else a card's.
    std::string text;

    bool IsBlank() const { return text.empty() || text == "0"; }
};

struct DialogueRow {
    static constexpr int kPlayedLines = 10;

    int id = 0;
    std::array<DialogueLine, kPlayedLines + 1> lines;
};

class CDataFightSpeak : public MapTable<DialogueRow> {
public:
    CDataFightSpeak() : MapTable("dialog.csv") {}

    // Whether the dialogue has ended before this line, counted from 0.
    static bool IsSpeakEof(const DialogueRow* row, int line);
    bool IsSpeakEof(int id, int line) const { return IsSpeakEof(GetData(id), line); }

private:
    bool Load(RowReader& in) override;
};

struct ChessDialogueRow {
    int id = 0;
    std::array<DialogueLine, 5> lines;
};

class CDataChessTxt : public MapTable<ChessDialogueRow> {
public:
    CDataChessTxt() : MapTable("chessdialog.csv") {}

private:
    bool Load(RowReader& in) override;
};

struct OpeningDialogueRow {
    struct Line {
        int speaker = 0;  // An opponent's id or a card's; below 1 the dialogue has ended.
        int side = 0;     // 0 enters from the right, with the speaker on the left.
        std::string text;
    };

    int id = 0;
    std::array<Line, 8> lines;
};

class CDataXinShouDialog : public MapTable<OpeningDialogueRow> {
public:
    CDataXinShouDialog() : MapTable("opening_dialogue.csv") {}

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
