// Owns the 64 tables and the formulas over them, and loads them once at the start:
//
//     #include "data/card_tables.h"
//     if (const VQData::CardRow* card = data.cards->GetData(id)) ...
//
// The tables are only declared here, so that a file pays for just the headers of those it reads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv_reader.h"

namespace VQData {

class Table;

// None of these is null while the manager has its objects.
struct Tables {
    // data/formula.h
    const class CFormula* formula = nullptr;

    // data/text_tables.h
    const class CDataUserName* names = nullptr;
    const class CDataLanguage* language = nullptr;
    const class CDataSenstivity* sensitive_words = nullptr;

    // data/level_tables.h
    const class CDataLevelUser* player_levels = nullptr;
    const class CDataLevelHero* hero_levels = nullptr;
    const class CDataLevelCards* card_levels = nullptr;
    const class CDataLevelBooks* book_levels = nullptr;
    const class CDataFactorBook* book_factors = nullptr;
    const class CDataFactorCard* card_factors = nullptr;
    const class CDataLevelEN* recruit_gauge = nullptr;

    // data/hero_tables.h
    const class CDataHero* heroes = nullptr;
    const class CDataMeridians* meridians = nullptr;

    // data/card_tables.h
    const class CDataBreakCard* break_throughs = nullptr;
    const class CDataCombinCard* combinations = nullptr;
    const class CDataJob* sects = nullptr;
    const class CDataCard* cards = nullptr;
    const class CDataCardPatch* shard_prices = nullptr;
    const class CDataCardZhaoMu* recruitments = nullptr;
    const class CDataRelation* fates = nullptr;

    // data/book_tables.h
    const class CDataBook* books = nullptr;
    const class CDataBookDesc* book_descriptions = nullptr;
    const class CDataBuff* effects = nullptr;

    // data/item_tables.h
    const class CDataItem* items = nullptr;
    const class CDataBoxInfo* boxes = nullptr;
    const class CDataGift* gifts = nullptr;

    // data/stage_tables.h
    const class CDataPveFirstMsg* page_rewards = nullptr;
    const class CDataFightMap* stages = nullptr;
    const class CDataFightNPC* opponents = nullptr;
    const class CDataFightMapTitle* chapters = nullptr;
    const class CDataTowerTitle* towers = nullptr;
    const class CDataTowerNode* tower_floors = nullptr;
    const class CDataGKTanSuo* explore = nullptr;
    const class CDataGKReward* explore_rewards = nullptr;
    const class CDataActionModule* action_modules = nullptr;

    // data/dialogue_tables.h
    const class CDataFightSpeak* dialogues = nullptr;
    const class CDataChessTxt* chess_dialogues = nullptr;
    const class CDataXinShouDialog* opening_dialogues = nullptr;

    // data/travel_tables.h
    const class CDataTravel* travel = nullptr;
    const class CDataTravelNode* travel_places = nullptr;

    // data/chess_tables.h
    class CDataChessGKInfo* chess_levels = nullptr;
    const class CDataChessReward* chess_rewards = nullptr;
    const class CDataChessToolShow* chess_tools = nullptr;
    const class CDataGuaJi* idle_chess = nullptr;

    // data/arena_tables.h
    const class CDataPKInfo* arena = nullptr;
    const class CDataPKJiFen* rank_points = nullptr;
    const class CDataPaiMingReward* rank_rewards = nullptr;
    const class CDataRobot* robots = nullptr;
    const class CDataRobotCard* robot_cards = nullptr;
    const class CDataRobotBook* robot_books = nullptr;

    // data/shop_tables.h
    const class CDataShopNavigation* shop_tabs = nullptr;
    const class CDataExchangeRate* recharges = nullptr;
    const class CDataVip* vip_levels = nullptr;
    const class CDataVipReward* vip_packages = nullptr;

    // data/activity_tables.h
    const class CDataNewbie* newbie_rewards = nullptr;
    const class CDataMeiRiShouChong* first_recharge_rewards = nullptr;
    const class CDataGrowUpReward* grow_up_rewards = nullptr;
    const class CDataSignInReward* sign_in_rewards = nullptr;
    const class CDataSignUp* sign_in_months = nullptr;
    const class CDataNewServerLogin* seven_day_rewards = nullptr;
    const class CDataActivityNavigation* activities = nullptr;

    // data/module_table.h
    const class CDataMoudleLevel* modules = nullptr;

    // data/beauty_tables.h
    const class CDataBeauty* beauties = nullptr;
    const class CDataBeautyType* beauty_charms = nullptr;
    const class CDataBeautyChain* beauty_pastimes = nullptr;
};

class CDataManager : public Tables {
public:
    CDataManager();
    CDataManager(const CDataManager&) = delete;
    CDataManager& operator=(const CDataManager&) = delete;
    virtual ~CDataManager();

    // Loads each table from the writable folder, whose path ends with "/", or else from the package.
    bool InitClient(std::string_view writable_path, const VQLib::FetchFunction& fetch);
    // Loads every table from one folder, without an engine.
    bool InitServer(const std::string& directory = "./config");
    // After a load that failed: the name of the file at fault.
    std::string_view FailedFile() const { return failed_file_; }
    // In the order of loading.
    const std::vector<std::unique_ptr<Table>>& AllTables() const { return tables_; }

    // Makes every table, empty.
    void ConstruchtObjects();
    void ReleaseObjects();

    static std::string MD5(std::string_view text);

private:
    bool Init(const std::string& fallback_directory, const VQLib::FetchFunction& fetch, bool is_server);
    bool Link();
    template <class Class>
    Class* Add();

    std::string directory_;
    std::vector<std::unique_ptr<Table>> tables_;
    std::unique_ptr<CFormula> formula_;
    CDataFightMap* stages_to_link_ = nullptr;
    CDataRobot* robots_to_link_ = nullptr;
    std::string_view failed_file_;
};

}  // namespace VQData
