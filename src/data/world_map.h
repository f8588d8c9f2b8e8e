// How far the world map lies open for a player, which the map screen and the server's rules must agree on.
#pragma once

namespace VQData {

struct Tables;

inline constexpr int kSlotsPerPage = 6;
inline constexpr int kStarsPerFight = 3;

// The position, from 0, of the current slot of a player who has reached this stage. It and all before it are open.
int CurrentMapPosition(const Tables& tables, int reached_stage_id);

}  // namespace VQData
