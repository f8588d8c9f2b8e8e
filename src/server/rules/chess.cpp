// The chess puzzle and idle chess.
#include "server/rules.h"

namespace server {

void AddChessRules(Rules&) {}

}  // namespace server
