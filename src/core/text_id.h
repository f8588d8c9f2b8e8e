// The numbers of the language table (content/tables/language.csv), which holds each text with an English gloss.
// A comment names the values that a text's placeholders take, in order.
#pragma once

enum class Text : int {
    // Accounts, login and role creation
    kRegisterRefused = 2,
    kPasswordsDiffer = 9,
    kLoginRefused = 10,
    kRoleRefused = 44,
    kPasswordChanged = 60,
    kPasswordChangeRefused = 61,
    kAccountBadCharacter = 123,
    kPasswordBadCharacter = 124,
    kAccountBadLength = 125,   // shortest, longest
    kPasswordBadLength = 126,  // shortest, longest
    kWelcome = 127,            // nickname
    kNameBadLength = 128,
    kNameForbidden = 146,
    kChannelLoginRefused = 147,

    // The session
    kLoggedInElsewhere = 78,
    kConnectionLost = 79,
    kServerMaintenance = 167,
    kSessionClosed = 208,

    // Names of things
    kSilver = 62,
    kGold = 63,
    kCard = 64,
    kCardPatch = 65,
    kExperience = 66,
    kBook = 67,
    kStamina = 68,
    kTreasureBox = 164,
    kNameTimesCount = 69,  // name, count
    kLevel = 56,           // level
    kOpensAtLevel = 30,    // level
    kJobSword = 84,        // first of five: kJobSword + (job - 1)
    kJobStaff = 85,
    kJobPalm = 86,
    kJobSabre = 87,
    kJobQimen = 88,

    // Shortages
    kSilverShort = 71,
    kGoldShort = 72,
    kStaminaShort = 73,
    kEnergyShort = 90,
    kGoldShortForGoods = 197,     // name, price
    kSilverShortForGoods = 204,   // name, price
    kSilverShortForAction = 205,  // name (may be empty), price

    // The in-game frame
    kModuleLocked = 121,  // module name, level
    kModuleOpened = 132,  // module name
    kReachedLevelTen = 195,
    kBuyOfferTitle = 189,
    kBuyStaminaOffer = 190,  // price, amount
    kBuySilverOffer = 192,   // price, amount
    kPurchasesToday = 191,   // made, allowed
    kStaminaPurchasesUsedUp = 193,
    kSilverPurchasesUsedUp = 194,

    // Settings and gift codes
    kFeedbackAccepted = 136,
    kFeedbackRefused = 137,
    kFeedbackBadLength = 138,
    kGiftCodeTitle = 184,
    kGiftCodeFailed = 176,
    kGiftCodeUnknown = 177,  // first of seven: the server's results 2 to 8
    kGiftCodeUsed = 178,
    kGiftCodeExpired = 179,
    kGiftCodeNotStarted = 180,
    kGiftCodeKindTaken = 181,
    kGiftCodeWrongChannel = 182,
    kGiftCodeWrongServer = 183,
    kGiftCodeBadLength = 185,  // length
    kGiftCodeBadCharacter = 186,

    // The sort list: kSortById + sort code
    kSortById = 45,
    kSortAttackUp = 46,
    kSortAttackDown = 47,
    kSortHpUp = 48,
    kSortHpDown = 49,
    kSortLevelUp = 50,
    kSortLevelDown = 51,
    kSortStarUp = 52,
    kSortStarDown = 53,
    kSortCostUp = 54,
    kSortCostDown = 55,

    // Battles, chapters and the tower
    kBattleRound = 122,  // round
    kChapterTitle = 28,  // number label, name
    kStageFight = 57,
    kStageTalk = 58,
    kChapterCleared = 83,  // chapter name
    kChapterStoryTitle = 187,
    kSweepsUsedUp = 211,        // VIP level, allowed, used
    kChapterStaminaGain = 212,  // gain
    kTowerEnter = 165,          // tower name
    kTowerReset = 166,          // tower name, price
    kTowerSweepNeedsVip = 206,  // VIP level

    // Chess
    kChessLevel = 81,           // level
    kChessBonusCondition = 82,  // pieces left
    kChessPiecesShort = 104,
    kChessLeave = 105,
    kChessMovesLeft = 106,  // moves or pieces
    kChessOutOfStep = 207,

    // Travel
    kTravelHelp = 91,
    kTravelOnce = 198,
    kTravelTenTimes = 199,

    // Training, combining, break-through and books
    kNoSkillUnlocked = 89,
    kChooseMainFirst = 92,
    kNoCardToTrain = 93,
    kNoCardsToCombine = 95,
    kNoCardToBreak = 96,
    kChooseCardToBreakFirst = 97,
    kHeroAtLevelCap = 134,
    kBreakThroughHelp = 135,
    kBookAtOwnerLevel = 163,
    kPatchesMissing = 29,  // count
    kEmptyBookSlot = 25,
    kRelation = 100,  // fate name, partners, bonus word, percent
    kRelationHp = 101,
    kRelationAttack = 102,
    kNameSeparator = 103,

    // Meridians: the selected point's effect
    kMeridianRaises = 11,
    kMeridianLowers = 12,
    kMeridianAttackValue = 14,  // first of eleven, each taking the value: + (effect type - 1)
    kMeridianHpValue = 15,
    kMeridianSwordCostValue = 16,
    kMeridianSabreCostValue = 17,
    kMeridianPalmCostValue = 18,
    kMeridianStaffCostValue = 19,
    kMeridianQimenCostValue = 20,
    kMeridianStaminaValue = 21,
    kMeridianBookSlotValue = 22,
    kMeridianLevelCapValue = 23,
    kMeridianStarValue = 24,

    // Meridians: lists and gain texts
    kMeridianAttack = 31,  // first of eleven: + (effect type - 1)
    kMeridianHp = 32,
    kMeridianSwordCost = 33,
    kMeridianSabreCost = 34,
    kMeridianPalmCost = 35,
    kMeridianStaffCost = 36,
    kMeridianQimenCost = 37,
    kMeridianStamina = 38,
    kMeridianBookSlot = 39,
    kMeridianLevelCap = 40,
    kMeridianStar = 41,
    kPlusSign = 42,
    kMinusSign = 43,

    // Recruitment
    kRecruitFreeDraws = 75,   // left, used
    kRecruitBestStar = 76,    // star
    kRecruitStars = 77,       // three stars
    kRecruitCooldown = 80,    // hours, minutes, seconds
    kRecruitGoldShort = 200,  // one of the next three, price
    kRecruitCommon = 201,     // first of three, each taking the count: + (kind - 1)
    kRecruitFine = 202,
    kRecruitGrand = 203,

    // The shop and VIP packages
    kShopCategoryEmpty = 70,
    kBuyEnergyConfirm = 74,  // price
    kBuyEnergyAgain = 143,   // gain, price
    kVipPackageTitle = 174,
    kVipPackageTaken = 171,
    kVipDailyPackageTaken = 209,
    kVipLevelTooLow = 172,          // needed, current
    kVipDailyPackageConfirm = 210,  // price, name
    kVipThreshold = 196,            // recharge total

    // Activities
    kMealCountdown = 129,  // hours, minutes, seconds
    kMealTaken = 140,
    kGiftClaim = 168,  // alone, or after one of the next two
    kGiftNotYetPrefix = 169,
    kGiftTakenPrefix = 170,
    kGrowUpLevel = 149,  // this and the following take the target
    kGrowUpStagesPassed = 150,
    kGrowUpStagesBroken = 151,
    kGrowUpMeridians = 152,
    kGrowUpChess = 153,
    kGrowUpCards = 154,
    kGrowUpBooks = 155,
    kGrowUpCardsAtLevel = 156,  // card level, target
    kGrowUpRecruits = 157,
    kGrowUpArenaWins = 158,
    kGrowUpArenaRank = 159,

    // The arena
    kArenaNoFightsLeft = 108,
    kArenaNoRevengeLeft = 110,
    kArenaPurchasesUsedUp = 112,  // bought
    kArenaGoldShort = 113,        // gold, price
    kArenaBuyFight = 114,         // price
    kArenaGiftAlreadyTaken = 116,
    kArenaGiftTaken = 117,
    kArenaGiftRefused = 118,
    kExchangeDone = 119,
    kExchangeRefused = 120,
    kArenaCooldown = 141,    // minutes, seconds
    kArenaRankPoints = 144,  // points
    kArenaOwnPoints = 145,   // points
};

// Steps through a run of consecutive texts.
constexpr Text operator+(Text first, int offset) {
    return static_cast<Text>(static_cast<unsigned>(first) + static_cast<unsigned>(offset));
}
