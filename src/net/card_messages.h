// Making cards, books and the hero stronger, arranging the team, using items and recruiting.
// A card or book id here is that of an owned one, unless its name says template.
#pragma once

#include "net/frame.h"
#include "net/records.h"

namespace VQMSG {

// The ids of what is fed, in slot order; 0 for an empty slot.
using Materials = std::array<I32, 6>;

struct MSG_ITEM_USE {
    Header<MsgId::kItemUse, 23> header;
    I32 item_id;
};

struct MSG_ITEM_USE_R {
    Header<MsgId::kItemUseR, 27> header;
    I32 result;
    I32 item_id;
};

enum class CombineKind : std::int32_t { kNormal = 1, kStrong = 2 };

struct MSG_CARD_COMBIN {
    Header<MsgId::kCardCombin, 39> header;
    Packed<CombineKind> kind;
    I32 star;
    std::array<I32, 3> materials;
};

struct MSG_CARD_COMBIN_R {
    Header<MsgId::kCardCombinR, 47> header;
    I32 result;
    Unused<20> unused_23;
    I32 template_id;
};

struct MSG_CARD_BREAK {
    Header<MsgId::kCardBreak, 27> header;
    I32 card_id;
    I32 copy_id;
};

struct MSG_CARD_BREAK_R {
    Header<MsgId::kCardBreakR, 27> header;
    I32 result;
    I32 card_id;
};

// Training a card.
struct MSG_CARD_FACTOR {
    Header<MsgId::kCardFactor, 47> header;
    I32 card_id;
    Materials materials;
};

struct MSG_CARD_FACTOR_R {
    Header<MsgId::kCardFactorR, 23> header;
    I32 result;
};

// Upgrading a book.
struct MSG_BOOK_FACTOR {
    Header<MsgId::kBookFactor, 47> header;
    I32 book_id;
    Materials materials;
};

struct MSG_BOOK_FACTOR_R {
    Header<MsgId::kBookFactorR, 23> header;
    I32 result;
};

// Training the hero.
struct MSG_HERO_FACTOR {
    Header<MsgId::kHeroFactor, 43> header;
    Materials materials;
};

struct MSG_HERO_FACTOR_R {
    Header<MsgId::kHeroFactorR, 23> header;
    I32 result;
};

// Upgrading one of a card's skills with books.
struct MSG_CARD_BOOK_FACTOR {
    Header<MsgId::kCardBookFactor, 51> header;
    I32 card_id;
    I32 slot;
    Materials materials;
};

struct MSG_CARD_BOOK_FACTOR_R {
    Header<MsgId::kCardBookFactorR, 23> header;
    I32 result;
};

struct MSG_CARDPATCH_COMBIN {
    Header<MsgId::kCardPatchCombin, 23> header;
    I32 template_id;
};

struct MSG_CARDPATCH_COMBIN_R {
    Header<MsgId::kCardPatchCombinR, 23, 15> header;
    I32 result;
};

// --- The hero and the team ---

struct MSG_MERIDIANS_ADD {
    Header<MsgId::kMeridiansAdd, 23> header;
    I32 point_id;
};

struct MSG_MERIDIANS_ADD_R {
    Header<MsgId::kMeridiansAddR, 27> header;
    I32 result;
    I32 point_id;
};

struct MSG_MERIDIANS_UPDATE_R {
    Header<MsgId::kMeridiansUpdateR, 23> header;
    I32 meridian_level;
};

struct MSG_HERO_BOOK_ADD {
    Header<MsgId::kHeroBookAdd, 27> header;
    I32 slot;
    I32 book_id;
};

struct MSG_HERO_BOOK_ADD_R {
    Header<MsgId::kHeroBookAddR, 31> header;
    I32 result;
    I32 slot;
    I32 book_id;
};

struct MSG_HERO_BOOK_DEL {
    Header<MsgId::kHeroBookDel, 23> header;
    I32 slot;
};

struct MSG_HERO_BOOK_DEL_R {
    Header<MsgId::kHeroBookDelR, 27> header;
    I32 result;
    I32 slot;
};

struct MSG_HERO_CARD_ADD {
    Header<MsgId::kHeroCardAdd, 27> header;
    I32 slot;
    I32 card_id;
};

struct MSG_HERO_CARD_ADD_R {
    Header<MsgId::kHeroCardAddR, 31> header;
    I32 result;
    I32 slot;
    I32 card_id;
};

struct MSG_HERO_CARD_DEL {
    Header<MsgId::kHeroCardDel, 23> header;
    I32 slot;
};

struct MSG_HERO_CARD_DEL_R {
    Header<MsgId::kHeroCardDelR, 27> header;
    I32 result;
    I32 slot;
};

// --- Recruitment ---

struct MSG_CARD_ZM {
    Header<MsgId::kCardZm, 27> header;
    I32 kind;  // an `EZM`
    I32 count;
};

struct MSG_CARD_ZM_R {
    enum Result { kNotEnoughGold = 4 };

    Header<MsgId::kCardZmR, 31> header;
    I32 kind;
    I32 count;
    I32 result;
};

struct MSG_UPDATE_ZM_R {
    Header<MsgId::kUpdateZmR, 75> header;
    I32 recruit_level;
    I32 recruit_points;
    RecruitCounters recruits;
};

struct MSG_GET_RECRUIT_REWARD {
    Header<MsgId::kGetRecruitReward, 19> header;
};

struct MSG_RECRUIT_REWARD_INFO {
    Header<MsgId::kRecruitRewardInfo, 51> header;
    I32 recruit_level;
    I32 recruit_points;
    Unused<4> unused_27;
    std::array<I32, kRecruitRewards> recruit_rewards;
};

static_assert(
    kLengthsAddUp<MSG_ITEM_USE, MSG_ITEM_USE_R, MSG_CARD_COMBIN, MSG_CARD_COMBIN_R, MSG_CARD_BREAK, MSG_CARD_BREAK_R,
                  MSG_CARD_FACTOR, MSG_CARD_FACTOR_R, MSG_BOOK_FACTOR, MSG_BOOK_FACTOR_R, MSG_HERO_FACTOR,
                  MSG_HERO_FACTOR_R, MSG_CARD_BOOK_FACTOR, MSG_CARD_BOOK_FACTOR_R, MSG_CARDPATCH_COMBIN,
                  MSG_CARDPATCH_COMBIN_R, MSG_MERIDIANS_ADD, MSG_MERIDIANS_ADD_R, MSG_MERIDIANS_UPDATE_R,
                  MSG_HERO_BOOK_ADD, MSG_HERO_BOOK_ADD_R, MSG_HERO_BOOK_DEL, MSG_HERO_BOOK_DEL_R, MSG_HERO_CARD_ADD,
                  MSG_HERO_CARD_ADD_R, MSG_HERO_CARD_DEL, MSG_HERO_CARD_DEL_R, MSG_CARD_ZM, MSG_CARD_ZM_R,
                  MSG_UPDATE_ZM_R, MSG_GET_RECRUIT_REWARD, MSG_RECRUIT_REWARD_INFO>);
PIN_OFFSET(MSG_CARD_COMBIN_R, template_id, 43);
PIN_OFFSET(MSG_RECRUIT_REWARD_INFO, recruit_rewards, 31);

}  // namespace VQMSG
