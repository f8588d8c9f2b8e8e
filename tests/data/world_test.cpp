// The shipped tables: every id that one names exists in the other, and the world has the shape that the screens and
// the guide count on.
#include "data/activity_tables.h"
#include "data/arena_tables.h"
#include "data/beauty_tables.h"
#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/chess_tables.h"
#include "data/dialogue_tables.h"
#include "data/formula.h"
#include "data/hero_tables.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "data/level_tables.h"
#include "data/shop_tables.h"
#include "data/stage_tables.h"
#include "data/table_files.h"

namespace {

using namespace VQData;

// The checks report a missing id and go on, so one run lists the gaps of a whole table. GetData
// gives null for an id without a row, and that is what they look for.
class World : public testing::Test {
protected:
    template <class Table>
    static void Needs(const Table* table, int id) {
        EXPECT_NE(table->GetData(id), nullptr) << table->FileName() << " lacks " << id;
    }

    // For columns where 0 stands for "none". Use Needs where the game cannot do without the row,
    // since it reports a 0 as missing.
    template <class Table>
    static void MayName(const Table* table, int id) {
        if (id != 0) Needs(table, id);
    }

    void Check(const Opponent& side) const {
        Needs(data_.cards, side.card_id);
        Needs(data_.player_levels, side.level);
        // The next line follows this pointer, so a missing item has to stop the check. ASSERT
        // leaves just this function, and the test goes on with its next row.
        ASSERT_NE(data_.items->GetData(side.drop_item_id), nullptr);
        Needs(data_.boxes, data_.items->GetData(side.drop_item_id)->box_id);
        // The first place of a team has to be filled; the others may be 0.
        Needs(data_.cards, side.members[0].card_id);
        for (const auto& member : side.members) MayName(data_.cards, member.card_id);
    }

    // A reward may leave out any of its parts, so no id is required here and a reward of silver
    // alone passes.
    void Check(const Rewards& rewards) const {
        for (const Stack& item : rewards.items) MayName(data_.items, item.id);
        MayName(data_.items, rewards.box_id);
        MayName(data_.cards, rewards.card_id);
        MayName(data_.books, rewards.book_id);
        MayName(data_.cards, rewards.shards.id);
    }

    // One set of tables serves all the tests, loaded at the first use. It is const, so no test can
    // change what another sees.
    const CDataManager& data_ = test::ShippedTables();
};

// These ids stand in the code and not in another table, so the checks between tables would not
// notice their loss.
TEST_F(World, HasWhatTheCodeNames) {
    using namespace item_id;
    for (const int id : {1001101, 1004201, 1004403, 1009101, 1009105}) Needs(data_.cards, id);
    for (const int id : {10050402, 10050607, 10090001, 10090005}) Needs(data_.books, id);
    for (const int id : {1, 10, kSilverPurchase, kCombinePill, kRefreshPill, kStaminaPurchase, kBronzeChest, kGoldChest,
                         kFirstInvitation, kLastInvitation, kRedPiece, kPurplePiece, kPurplePieceCase, kEnergyGourd,
                         kPieceBasket, kHeroSummons, kSeasonCard, kMonthCard, kInnerEnergy}) {
        Needs(data_.items, id);
    }
    for (const int id : {2, 9, 10, 12}) Needs(data_.effects, id);
    for (const int id : {100066, 100077}) Needs(data_.dialogues, id);
    // The opening dialogues have no number 5, so the list skips it.
    for (const int id : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) Needs(data_.opening_dialogues, 1000000 + id);
    // The item's id serves as the box's id as well. The lower bound has to be above 0, or a
    // purchase could yield nothing.
    EXPECT_GT(data_.boxes->GetData(kSilverPurchase)->silver.low, 0);
    EXPECT_GT(data_.boxes->GetData(kStaminaPurchase)->stamina.low, 0);
}

TEST_F(World, CardsAndBooksNameWhatExists) {
    for (const auto& [id, card] : data_.cards->GetData()) {
        // The picture goes by the card's own id, so a new card needs a picture of that number.
        EXPECT_EQ(card.picture, id);
        Needs(data_.sects, card.sect);
        Needs(data_.card_factors, card.star);
        Needs(data_.shard_prices, card.star);
        // Each break raises the level cap by kLevelsPerBreak, so the level table has to reach the
        // cap of a fully broken card and not just the cap in its row.
        Needs(data_.card_levels, card.level_cap + card.break_limit * CardRow::kLevelsPerBreak);
        for (const auto& skill : card.skills) MayName(data_.books, skill.book_id);
        for (const auto& fate : card.fates) MayName(data_.fates, fate.id);
        // Breaks count from 1, and each step up to the limit needs its own row for the card's
        // star.
        for (int number = 1; number <= card.break_limit; ++number) {
            EXPECT_TRUE(data_.break_throughs->GetData(number, card.star)) << id;
        }
        for (const int kind : {CombineRow::kNormal, CombineRow::kStrong}) {
            // Both kinds of combination need a recipe for the star, but only if the card can be
            // combined at all.
            EXPECT_TRUE(!card.combinable || data_.combinations->GetData(kind, card.star)) << id;
        }
    }
    for (const auto& [id, book] : data_.books->GetData()) {
        Needs(data_.book_descriptions, book.description_id);
        Needs(data_.book_factors, book.quality);
        Needs(data_.book_levels, book.max_level);
        MayName(data_.effects, book.effect_id);
        // The value grows with the level, so the highest level is the one to check. A base of 0.25
        // with a factor of 0.5 gives 0.625 at level 3 but would pass 1 at level 7: 0.25 x (1 + 0.5
        // x 7) = 1.125.
        EXPECT_LE(CFormula::GetSkillValueP(book, book.max_level), 1) << id;
    }
    for (const auto& [id, fate] : data_.fates->GetData()) {
        for (const int partner : fate.partners) MayName(data_.cards, partner);
    }
    for (const auto& [id, sect] : data_.sects->GetData()) {
        Needs(data_.cards, sect.master_card_id);
        // The hero's star can rise through the meridians, so a sect needs a row for every star.
        // Without one the hero's attack would be 0.
        for (int star = 1; star <= kMaxStar; ++star) EXPECT_TRUE(data_.heroes->GetData(id, star));
    }
    for (const auto& recipe : data_.combinations->Rows()) {
        for (const Stack& material : recipe.materials) MayName(data_.items, material.id);
    }
    for (const auto& [kind, recruitment] : data_.recruitments->GetData()) {
        Needs(data_.boxes, recruitment.box_id);
        Needs(data_.boxes, recruitment.promise_box_id);
    }
    // The gauge's reward card is looked up without a test for 0, so every level has to name one.
    for (const auto& level : data_.recruit_gauge->Rows()) Needs(data_.cards, level.reward_card_id);
    for (const auto& [id, beauty] : data_.beauties->GetData()) Needs(data_.cards, beauty.card_id);
}

TEST_F(World, GoodsAndRewardsNameWhatExists) {
    for (const auto& [id, item] : data_.items->GetData()) {
        MayName(data_.boxes, item.box_id);
        // The kind decides which table the id belongs to, so a new kind that grants something by
        // id needs a line here as well.
        if (item.grant.kind == Grant::kItem) Needs(data_.items, item.grant.id);
        if (item.grant.kind == Grant::kCard) Needs(data_.cards, item.grant.id);
        if (item.grant.kind == Grant::kBook) Needs(data_.books, item.grant.id);
        if (item.grant.kind == Grant::kBox) Needs(data_.boxes, item.grant.id);
        if (item.grant.kind == Grant::kGift) Needs(data_.gifts, item.grant.id);
    }
    for (const auto& [id, box] : data_.boxes->GetData()) {
        for (int star = 1; star <= kMaxStar; ++star) {
            // Stars count from 1 and the weights from 0, hence the - 1. A whole card and its
            // shards are drawn from the same cards, so one check serves both.
            const bool draws_card = box.card_weights[star - 1] > 0 || box.shard_weights[star - 1] > 0;
            const bool draws_book = box.book_weights[star - 1] > 0;
            // A weight promises that something can be drawn. If no card of that star lies between
            // the box's two draw values, the draw finds nothing and gives null.
            EXPECT_TRUE(!draws_card || data_.cards->GetRandData(star, box.low_draw_value, box.high_draw_value, false))
                << id;
            EXPECT_TRUE(!draws_book || data_.books->GetRandData(star, box.low_draw_value, box.high_draw_value)) << id;
        }
    }
    for (const auto& [id, gift] : data_.gifts->GetData()) {
        MayName(data_.books, gift.book_id);
        for (const Stack& item : gift.items) Needs(data_.items, item.id);
        for (const Stack& card : gift.cards) Needs(data_.cards, card.id);
    }
    // The tables have different row types but each row has `rewards`, so a generic lambda runs the
    // same loop over every table passed in.
    const auto check_rewards = [&](const auto*... tables) {
        (std::ranges::for_each(tables->GetData(), [&](const auto& entry) { Check(entry.second.rewards); }), ...);
    };
    check_rewards(data_.first_recharge_rewards, data_.seven_day_rewards, data_.newbie_rewards, data_.grow_up_rewards,
                  data_.sign_in_rewards, data_.vip_packages);
    const auto& first_recharge = *data_.first_recharge_rewards;
    // The extra rows are not part of GetData(), so they are reached in two steps: from the index
    // to its number of times, and from that to the row.
    for (int i = 0; i < first_recharge.GetSize_2(); ++i) {
        Check(first_recharge.GetData_2(first_recharge.GetExtraTimesByIndex(i))->rewards);
    }
    for (const auto& reward : data_.rank_rewards->Rows()) Needs(data_.items, reward.item.id);
    for (const auto& [id, tool] : data_.chess_tools->GetData()) Needs(data_.items, tool.item_id);
}

TEST_F(World, AdventuresNameWhatExists) {
    for (const ChapterRow& chapter : data_.chapters->Rows()) {
        // A special chapter is opened through the action module that has the chapter's number as
        // its id. A normal one needs at least one fight and the cards for its two rewards.
        if (chapter.type == ChapterRow::kSpecial) {
            Needs(data_.action_modules, chapter.number);
        } else {
            EXPECT_GT(data_.stages->GetFightNodeNum(chapter.number), 0);
            Needs(data_.cards, chapter.pass_card_id);
            Needs(data_.cards, chapter.break_card_id);
        }
    }
    for (const StageRow& stage : data_.stages->Rows()) {
        // The opponents matter in fights alone; for other types of stage the cells are not looked
        // at. In a fight every one of them has to be filled.
        if (stage.IsFight()) std::ranges::for_each(stage.opponents, [&](int id) { Needs(data_.opponents, id); });
        // The gift is required for a box only, while both dialogues may be 0 in any stage.
        if (stage.type == StageRow::kBox) Needs(data_.gifts, stage.gift_id);
        MayName(data_.dialogues, stage.dialogue_id);
        MayName(data_.dialogues, stage.win_dialogue_id);
    }
    for (const auto& [id, opponent] : data_.opponents->GetData()) Check(opponent);
    for (const auto& [id, dialogue] : data_.dialogues->GetData()) {
        for (const auto& line : dialogue.lines) {
            // Speakers up to kSectMaster are special numbers without a card of their own. Above
            // that the number is a card id.
            if (line.speaker > DialogueLine::kSectMaster) Needs(data_.cards, line.speaker);
        }
    }
    for (const auto& [page, reward] : data_.page_rewards->GetData()) {
        Needs(data_.gifts, reward.gift_id);
        Needs(data_.chapters, reward.chapter_number);
        Needs(data_.cards, reward.card_id);
    }
    for (const auto& [id, module] : data_.action_modules->GetData()) {
        // The meaning of target_id depends on the kind, so it is checked as a tower's id for tower
        // modules alone.
        if (module.kind == ActionModuleRow::kTower) Needs(data_.towers, module.target_id);
    }
    for (const TowerRow& tower : data_.towers->Rows()) {
        Needs(data_.gifts, tower.clear_gift_id);
        // Floors are found by tower and number together, so a tower with a gap in its ten floors
        // fails here although all its rows are sound.
        for (int floor = 1; floor <= 10; ++floor) EXPECT_TRUE(data_.tower_floors->GetData(tower.id, floor));
    }
    for (const TowerFloorRow& floor : data_.tower_floors->Rows()) {
        // A floor is checked as an Opponent, with the same demands on its team and its drop.
        Check(floor);
        MayName(data_.dialogues, floor.dialogue_id);
    }
    for (const auto& [id, level] : data_.chess_levels->GetData()) {
        Needs(data_.chess_dialogues, level.win_dialogue_id);
        Needs(data_.chess_dialogues, level.fail_dialogue_id);
    }
}

TEST_F(World, RobotsNameWhatExists) {
    for (const auto& [id, robot] : data_.robots->GetData()) {
        Needs(data_.player_levels, robot.level);
        Needs(data_.meridians, robot.meridian);
        Needs(data_.robot_cards, robot.cards_id);
        Needs(data_.robot_books, robot.books_id);
        // Points and rewards are looked up with the robot's own id. Adding robots therefore means
        // extending both of these tables too.
        Needs(data_.rank_points, id);
        Needs(data_.rank_rewards, id);
    }
    for (const auto& [id, team] : data_.robot_cards->GetData()) {
        // A team may have empty places, which hold 0; the same goes for the books below.
        for (const auto& card : team.cards) MayName(data_.cards, card.card_id);
    }
    for (const auto& [id, shelf] : data_.robot_books->GetData()) {
        for (const auto& book : shelf.books) MayName(data_.books, book.book_id);
    }
}

TEST_F(World, FitsTheScreens) {
    EXPECT_EQ(data_.chapters->GetSize(), 36);
    // An upper limit where the others are exact: stages may be taken away but not added beyond 267
    // without a change elsewhere.
    EXPECT_LE(data_.stages->GetSize(), 267);
    EXPECT_EQ(data_.meridians->GetGroupSize(), 6);
    for (int group = 1; group <= 6; ++group) {
        // GetIdsByGroup adds to the list it is given, so each group needs a fresh one. A shared
        // list would hold 16 ids after the second group.
        std::vector<int> ids;
        data_.meridians->GetIdsByGroup(group, ids);
        EXPECT_EQ(ids.size(), 8);
    }
    EXPECT_EQ(data_.vip_levels->GetVipIdV().size(), 20);
    EXPECT_EQ(data_.vip_packages->GetDataDailyPackageList().size(), 20);
    EXPECT_EQ(data_.vip_packages->GetDataPerogativePackageIdList().size(), 20);
    EXPECT_EQ(data_.first_recharge_rewards->GetSize(), 15);
    EXPECT_EQ(data_.first_recharge_rewards->GetSize_2(), 4);
    EXPECT_EQ(data_.seven_day_rewards->GetSize(), 7);
    EXPECT_LE(data_.grow_up_rewards->GetSize(), 128);
    // The limit is the same for every month, so 29 rows are enough even for the longer ones.
    for (int month = 1; month <= 12; ++month) EXPECT_GE(data_.sign_in_rewards->GetSizeByMonth(month), 29);

    EXPECT_EQ(data_.shop_tabs->GetData(2)->sells, shop_kind::kRecruitment);
    EXPECT_FALSE(data_.items->GetItemsByTypeId(shop_kind::kRecruitment).empty()) << "an empty tab does not open";
    // A recharge product and the item it gives are tied together by two constants, one for each
    // table, and a change to either has to keep the pair.
    EXPECT_EQ(data_.recharges->GetData(RechargeRow::kMonthCardId)->item_id, item_id::kMonthCard);
    EXPECT_EQ(data_.recharges->GetData(RechargeRow::kSeasonCardId)->item_id, item_id::kSeasonCard);
    for (const auto& [id, product] : data_.recharges->GetData()) {
        // The address is compared, not the content. If two products had the same price, the lookup
        // could find just one of them and the other would fail here.
        EXPECT_EQ(data_.recharges->GetDataByAmount(product.price), &product) << "a payment names only its price";
    }
}

// Ties the first chapter's order of stages and its experience to the steps of the guide, so a
// change to the balance of these tables can fail here although all ids are sound.
TEST_F(World, TheFirstChapterKeepsThePaceOfTheGuide) {
    std::vector<int> types;
    int experience = 0;
    for (const StageRow& stage : data_.stages->Rows()) {
        // The rows of chapter 1 have to come first in the file, because the loop ends at the first
        // stage of another chapter.
        if (stage.chapter_number != 1) break;
        types.push_back(stage.type);
        // Only the first opponent of a stage counts, which is one win in each of the two fights.
        if (stage.IsFight()) experience += data_.opponents->GetData(stage.opponents[0])->experience;
    }
    EXPECT_EQ(types, std::vector<int>({StageRow::kFight, StageRow::kBox, StageRow::kFight, StageRow::kReward}));
    EXPECT_NE(data_.stages->GetData(1)->dialogue_id, 0);

    // The guide's later steps show only up to level 4, and the shop's only at it.
    EXPECT_GE(experience, data_.player_levels->GetData(3)->total_experience);
    // Together with the line above this puts the player at level 4 exactly: the total of level 3
    // is reached and that of level 4 is not.
    EXPECT_LT(experience, data_.player_levels->GetData(4)->total_experience);
    EXPECT_EQ(data_.player_levels->GetData(1)->team_size, 3);
    EXPECT_TRUE(data_.meridians->GetData(1)->opens_book_slot);
    EXPECT_TRUE(data_.chapters->IsSpecialMap(2)) << "chess opens with the first chapter";
}

}  // namespace
