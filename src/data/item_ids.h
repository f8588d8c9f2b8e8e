// The goods whose ids have a fixed meaning in the game's rules.
#pragma once

#include <array>

namespace item_id {

inline constexpr int kSilverPurchase = 10006;
inline constexpr int kCombinePill = 11006;
inline constexpr int kRefreshPill = 11013;  // Draws the idle chess multiples again.
inline constexpr int kStaminaPurchase = 20002;

inline constexpr int kBronzeChest = 30001;
inline constexpr int kSilverChest = 30002;
inline constexpr int kGoldChest = 30003;

// One for each kind of recruitment; they are never sold as goods.
inline constexpr int kFirstInvitation = 40001;
inline constexpr int kLastInvitation = 40003;

inline constexpr int kRedPiece = 100102;
inline constexpr int kGreenPiece = 100103;
inline constexpr int kYellowPiece = 100104;
inline constexpr int kBluePiece = 100105;
inline constexpr int kPurplePiece = 100106;
inline constexpr std::array kChessPieces = {kRedPiece, kGreenPiece, kYellowPiece, kBluePiece, kPurplePiece};
inline constexpr int kPurplePieceCase = 100107;

inline constexpr int kEnergyGourd = 100109;  // Its price rises with each purchase of the day.
inline constexpr int kPieceBasket = 100112;
inline constexpr int kHeroSummons = 100113;

inline constexpr int kSeasonCard = 6000001;
inline constexpr int kMonthCard = 7000001;
inline constexpr int kInnerEnergy = 9000001;

}  // namespace item_id
