/*
 * Creates the table objects, publishes them as plain pointers in the Tables base, and loads them.
 * The unique_ptrs in tables_ own the tables, so the public pointers hold good just until
 * ReleaseObjects. The constructor leaves the tables empty; InitClient or InitServer then fills
 * them through Init, in the order of the Add calls. Link comes last, because it joins stages and
 * robots to other tables, which must be loaded by then.
 */
#include "data/data_manager.h"

#include "data/activity_tables.h"
#include "data/arena_tables.h"
#include "data/beauty_tables.h"
#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/chess_tables.h"
#include "data/dialogue_tables.h"
#include "data/formula.h"
#include "data/hero_tables.h"
#include "data/item_tables.h"
#include "data/level_tables.h"
#include "data/module_table.h"
#include "data/shop_tables.h"
#include "data/stage_tables.h"
#include "data/text_tables.h"
#include "data/travel_tables.h"
#include "lib/md5.h"

namespace VQData {
namespace {

// Serves both as the package folder and as the tail of the writable one: "/w/" becomes
// "/w/data/config".
constexpr char kPackagedDirectory[] = "data/config";

// Releasing first matters because Init may try the same object twice, and a repeated load meets
// tables that are already full.
bool LoadAfresh(Table& table, const std::string& directory, const FetchFunction& fetch) {
    table.Release();
    return table.Init(directory, fetch);
}

}  // namespace

CDataManager::CDataManager() {
    ConstruchtObjects();
}

CDataManager::~CDataManager() {
    ReleaseObjects();
}

// The cast back from Table is valid because the object was just made as a Class. The returned
// pointer survives growth of the vector, which moves the unique_ptrs and not the tables.
template <class Class>
Class* CDataManager::Add() {
    return static_cast<Class*>(tables_.emplace_back(std::make_unique<Class>()).get());
}

void CDataManager::ConstruchtObjects() {
    ReleaseObjects();
    // The formulas keep a reference to this manager and look up its pointers at each call, so they
    // can be made before the tables.
    formula_ = std::make_unique<CFormula>(*this);
    formula = formula_.get();

    player_levels = Add<CDataLevelUser>();
    hero_levels = Add<CDataLevelHero>();
    card_levels = Add<CDataLevelCards>();
    book_levels = Add<CDataLevelBooks>();
    break_throughs = Add<CDataBreakCard>();
    combinations = Add<CDataCombinCard>();
    book_factors = Add<CDataFactorBook>();
    card_factors = Add<CDataFactorCard>();
    sects = Add<CDataJob>();
    books = Add<CDataBook>();
    cards = Add<CDataCard>();
    items = Add<CDataItem>();
    boxes = Add<CDataBoxInfo>();
    names = Add<CDataUserName>();
    language = Add<CDataLanguage>();
    sensitive_words = Add<CDataSenstivity>();
    book_descriptions = Add<CDataBookDesc>();
    heroes = Add<CDataHero>();
    travel = Add<CDataTravel>();
    meridians = Add<CDataMeridians>();
    travel_places = Add<CDataTravelNode>();
    page_rewards = Add<CDataPveFirstMsg>();
    // Two pointers to one table: the public one is const, while Link needs one that may change it.
    stages = stages_to_link_ = Add<CDataFightMap>();
    opponents = Add<CDataFightNPC>();
    dialogues = Add<CDataFightSpeak>();
    chapters = Add<CDataFightMapTitle>();
    towers = Add<CDataTowerTitle>();
    tower_floors = Add<CDataTowerNode>();
    recruit_gauge = Add<CDataLevelEN>();
    shard_prices = Add<CDataCardPatch>();
    recruitments = Add<CDataCardZhaoMu>();
    effects = Add<CDataBuff>();
    beauties = Add<CDataBeauty>();
    beauty_charms = Add<CDataBeautyType>();
    beauty_pastimes = Add<CDataBeautyChain>();
    chess_dialogues = Add<CDataChessTxt>();
    chess_levels = Add<CDataChessGKInfo>();
    chess_rewards = Add<CDataChessReward>();
    chess_tools = Add<CDataChessToolShow>();
    fates = Add<CDataRelation>();
    explore = Add<CDataGKTanSuo>();
    explore_rewards = Add<CDataGKReward>();
    shop_tabs = Add<CDataShopNavigation>();
    arena = Add<CDataPKInfo>();
    rank_points = Add<CDataPKJiFen>();
    modules = Add<CDataMoudleLevel>();
    rank_rewards = Add<CDataPaiMingReward>();
    gifts = Add<CDataGift>();
    newbie_rewards = Add<CDataNewbie>();
    opening_dialogues = Add<CDataXinShouDialog>();
    robots = robots_to_link_ = Add<CDataRobot>();
    robot_cards = Add<CDataRobotCard>();
    robot_books = Add<CDataRobotBook>();
    action_modules = Add<CDataActionModule>();
    recharges = Add<CDataExchangeRate>();
    idle_chess = Add<CDataGuaJi>();
    first_recharge_rewards = Add<CDataMeiRiShouChong>();
    grow_up_rewards = Add<CDataGrowUpReward>();
    sign_in_rewards = Add<CDataSignInReward>();
    sign_in_months = Add<CDataSignUp>();
    seven_day_rewards = Add<CDataNewServerLogin>();
    activities = Add<CDataActivityNavigation>();
    vip_levels = Add<CDataVip>();
    vip_packages = Add<CDataVipReward>();
}

void CDataManager::ReleaseObjects() {
    // Assigns the Tables part alone, which nulls the public pointers, formula included, before the
    // objects behind them are destroyed.
    static_cast<Tables&>(*this) = {};
    stages_to_link_ = nullptr;
    robots_to_link_ = nullptr;
    formula_.reset();
    tables_.clear();
}

bool CDataManager::InitClient(std::string_view writable_path, const FetchFunction& fetch) {
    directory_ = std::string(writable_path) + kPackagedDirectory;
    return Init(kPackagedDirectory, fetch, false);
}

bool CDataManager::InitServer(const std::string& directory) {
    return Init(directory, {}, true);
}

// The fallback is chosen table by table, so a client load may mix files from both folders. A table
// that cannot be loaded ends the work: those before it stay filled, those after it are not
// touched.
bool CDataManager::Init(const std::string& fallback_directory, const FetchFunction& fetch, bool is_server) {
    failed_file_ = {};
    for (const auto& table : tables_) {
        if (!is_server && LoadAfresh(*table, directory_, fetch)) continue;
        if (!LoadAfresh(*table, fallback_directory, fetch)) {
            failed_file_ = table->FileName();
            return false;
        }
    }
    // After ReleaseObjects there is nothing to load, and the test for empty also keeps Link from
    // following null pointers.
    return !tables_.empty() && Link();
}

bool CDataManager::Link() {
    if (!stages_to_link_->Link(*chapters)) {
        failed_file_ = stages->FileName();
        return false;
    }
    return robots_to_link_->Link(*robot_cards, *robot_books, *formula);
}

std::string CDataManager::MD5(std::string_view text) {
    return VQLib::Md5Of(text);
}

}  // namespace VQData
