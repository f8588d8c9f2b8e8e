// The chess puzzle and idle chess.
#include "data/item_ids.h"
#include "net/chess_messages.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

constexpr int kFirstPiecesPerColour = 100;

void GiveFirstPieces(Player& player) {
    Gains gains;
    for (const int piece : item_id::kChessPieces) gains.items[piece] = kFirstPiecesPerColour;
    player.Grant(gains);
}

}  // namespace

void AddChessRules(Rules& rules) {
    rules.new_role.Add(GiveFirstPieces);
}

}  // namespace server
