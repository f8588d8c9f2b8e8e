/*
 * Gives sweeps over the whole game their screens, a role that owns something to show, and a way
 * into each screen. MakeVeteran fills a role on the server's side; Visit works on the running
 * client, where DataFor picks the first team member and the first book the player owns. A role
 * therefore has to be made up and logged in before Visit can show its goods.
 */
#include "support/tour.h"

#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "scenes/core/scene_manager.h"
#include "scenes/events/scene_activity.h"
#include "state/back_book.h"

namespace test {
namespace {

using enum VQScene::SceneRoutes::ESTATUS;
namespace enter = VQScene::enter;

constexpr int kFirstTowerKey = 11;
constexpr int kFirstTowerStage = 40;
constexpr int kTravelKey = 5;

VQMSG::_QJ FreshBoard() {
    VQMSG::_QJ board{.level_id = 1};
    board.supply.fill(20);
    return board;
}

VQScene::EnterData DataFor(ScreenId screen) {
    const int card = CVQPublic::GetTeamMemId(0);
    const auto& books = CVQPublic::GetBackBook().GetMapData();
    switch (screen) {
        case ES_SHOP_GOODS:
            return enter::ShopGoods{enter::ShopGoods::kSupplies};
        case ES_DEVELOP_XL:
        case ES_DEVELOP_TP:
        case ES_CARDSHOW:
            return enter::Card{card};
        case ES_BACKBOOK_UPGRADE:
            // Zero stands in when the player owns no book, since begin() of an empty map must not
            // be read.
            return enter::Book{books.empty() ? 0 : books.begin()->first};
        case ES_CARDBOOK_UPGRADE:
            return enter::CardBook{card, 0};
        case ES_PVE_CHAPTER:
            return enter::Chapter{1};
        case ES_PVE_SPECIAL:
            return enter::SpecialMap{kTravelKey};
        case ES_PVE_TOWER:
            return enter::Tower{kFirstTowerKey, 1};
        case ES_CHESS_GAME:
            return FreshBoard();
        default:
            return {};
    }
}

}  // namespace

std::vector<ScreenId> AllScreens() {
    // These ids lie below kStatusCount, so the loop would otherwise list them as screens.
    constexpr int kWithoutScreen[] = {ES_NULL, 31, 45};
    std::vector<ScreenId> screens;
    for (int id = 0; id < VQScene::SceneRoutes::kStatusCount; ++id) {
        if (std::ranges::count(kWithoutScreen, id) == 0) screens.push_back(static_cast<ScreenId>(id));
    }
    return screens;
}

bool IsBeforeTheGame(ScreenId screen) {
    // Relies on the login screens having ids in one unbroken run from the first to the last named
    // here.
    return (screen >= ES_LOGIN_REG && screen <= ES_LOGIN_ROLE_CREATE) || screen == ES_ANNOUNCEMENT_BEFORLOGIN;
}

std::vector<ScreenId> InGameScreens() {
    std::vector<ScreenId> screens = AllScreens();
    std::erase_if(screens, IsBeforeTheGame);
    return screens;
}

void MakeVeteran(server::Player& role) {
    constexpr int kLevel = 30;
    constexpr int kTeamSize = 4;
    server::Gains gains{
        .silver = 5'000'000, .gold = 50'000, .stamina = 500, .items = {{item_id::kInnerEnergy, 200'000}}};
    for (const auto& [id, row] : role.Tables().cards->GetData()) {
        gains.cards.insert(gains.cards.end(), {id, id});
        // Gives 0 to 49 patches depending on the id, so the counts differ: 1001101 gets 1, and an
        // id that 50 divides gets none.
        gains.patches[id] = id % 50;
    }
    for (const auto& [id, row] : role.Tables().books->GetData()) gains.books.insert(gains.books.end(), {id, id});
    for (const int id : item_id::kChessPieces) gains.items[id] = 2000;
    for (const int id : {item_id::kCombinePill, item_id::kRefreshPill, item_id::kBronzeChest, item_id::kGoldChest}) {
        gains.items[id] = 20;
    }
    // Has to come before the team is picked below, which goes through the cards the role owns.
    role.Grant(gains);

    role.Info().level = kLevel;
    // The first chapter can be swept, and the first tower is within reach.
    role.Info().stage_id = kFirstTowerStage;
    for (const int stage : {1, 3}) role.GetRole().stages[stage] = {.id = stage, .break_level = 2};
    std::set<int> fielded;
    for (const auto& [id, card] : role.GetRole().cards) {
        if (!role.Tables().cards->GetData(card.template_id)->fights) continue;
        // The size is tested first, so that once four are fielded no further template is inserted.
        // The second copy of a card fails to insert and is passed over. The first success makes
        // the size 1 and so fills place 0.
        if (std::ssize(fielded) < kTeamSize && fielded.insert(card.template_id).second)
            role.Info().team[fielded.size() - 1] = id;
    }
}

void Visit(ScreenId screen) {
    VQScene::CSceneManager& manager = CVQPublic::GetScene();
    // These three are pushed on top of the main screen instead of replacing it, so there is a
    // screen beneath them to go back to.
    if (screen == ES_BACKBOOK_UPGRADE || screen == ES_CARDBOOK_UPGRADE || screen == ES_CARDSHOW) {
        manager.ReplaceScene(ES_MAIN);
        manager.PushScene(screen, DataFor(screen));
    } else {
        manager.ReplaceScene(screen, DataFor(screen));
    }
    // A page hears messages only once it has been made.
    if (auto* hub = dynamic_cast<VQScene::CSceneActivity*>(manager.GetCurrScene())) {
        // Counts down from the last entry to 0: with three activities it shows 2, 1 and 0, and so
        // ends on the first. An empty list shows nothing.
        for (int entry = CVQPublic::GetData().activities->GetSize(); entry-- > 0;) hub->ShowViewByIndex(entry);
    }
}

}  // namespace test
