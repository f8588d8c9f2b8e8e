// Coded values that messages, tables and screens have in common.
#pragma once

#include <cstdint>

namespace VQMSG {

inline constexpr std::uint16_t kLoginPort = 6521;

// Who vouches for an account, as login, registration and role creation carry it.
enum class EPLAT : std::int32_t {
    kOwnAccount = 0,
    kFq = 1,
    kTaroWeb = 2,
    kBrisko = 3,
    kDevice = 6,
    kRq = 7,
    kZv = 8,
};

// The next three are keys of tables, so they convert to int.

// The parts of the game that open at a player level.
enum EMODOULE : std::int32_t {
    kModulePve = 1,
    kModuleTeam = 2,
    kModuleSettings = 3,
    kModuleNotices = 4,
    kModuleMail = 5,
    kModuleCatalogue = 7,
    kModuleBackpack = 8,
    kModuleChess = 9,
    kModuleTraining = 10,
    kModuleHero = 11,
    kModuleShop = 12,
    kModuleArena = 13,
};

// The kinds of recruitment.
enum EZM : std::int32_t { kRecruitCommon = 1, kRecruitRare = 2, kRecruitLegendary = 3 };

// The families of books; also the number of a big skill's animation.
enum EBOOK_EFFECT : std::int32_t { kBookEffectFirst = 1, kBookEffectLast = 5 };

enum class EFIGHTER : std::int32_t { kOwn = 0, kEnemy = 1 };

enum class EBATTLE_AREA : std::int32_t { kIdle = 0, kDie = 1, kReady = 2, kFight = 3 };

// A first-recharge box.
enum class BoxStatus : std::int32_t { kNotReached = 0, kClaimable = 1, kClaimed = 2 };

// A VIP package or a day of the seven-day login; it travels as one character.
enum class GiftState : char { kNotDue = '0', kClaimable = '1', kClaimed = '2' };

// Where a gain came from, which decides who shows it and how.
enum class GainKind : std::int32_t {
    kPlain = 0,
    kItemUse = 1,
    kTravel = 2,
    kRecruit = 3,
    kCombine = 4,
    kPurchase = 5,
    kStageReward = 6,
    kStageFight = 7,
    kFirstRecharge = 8,
    kGrowUp = 9,
    kSignIn = 10,
    kReward = 11,  // the reward centre and the VIP packages
    kArenaGift = 12,
    kSevenDays = 13,
    kTowerFight = 14,
    kTowerClear = 15,
    kMail = 16,
    kGiftCode = 17,
    kRecruitReward = 18,
};

}  // namespace VQMSG
