// The goods, and what can be inside them: boxes, which draw one thing by chance, and gift packs.
#pragma once

#include <array>
#include <optional>

#include "data/rewards.h"
#include "data/table.h"
#include "lib/random.h"

namespace VQData {

class CDataManager;
struct BookRow;
struct CardRow;

// What using or opening one piece of goods gives.
struct Grant {
    enum Kind : int { kNothing, kSilver, kGold, kStamina, kItem, kCard, kBook, kBox, kGift };

    Kind kind{};
    int id = 0;
    int count = 0;
};

struct ItemRow {
    static constexpr int kBackpackKind = 1;

    int id = 0;
    std::string name;
    std::string animation;
    std::string picture;
    int points_price = 0;  // In the arena's exchange.
    int silver_price = 0;
    int gold_price = 0;
    std::string description;
    bool usable = false;
    int kind = 0;
    int shop_tab = 0;  // The `ShopTabRow::sells` under which it is offered.
    Grant grant;
    bool opens_at_once = false;  // A player gets what it grants in its place.
    int draw_value = 0;
    int draw_kind = 0;
    int box_id = 0;
    int price_step = 0;  // For each purchase of the day, up to the cap.
    int price_cap = 0;
    int quality = 0;
};

class CDataItem : public MapTable<ItemRow> {
public:
    CDataItem() : MapTable("goods.csv") {}

    // The goods that arena points buy.
    std::vector<const ItemRow*> GetPointsData() const;
    std::vector<int> GetItemsByType(int kind) const;
    std::vector<int> GetItemsByTypeId(int shop_tab) const;
    const ItemRow* GetRandData(int draw_kind, int low, int high, VQLib::Random48& random = VQLib::Random()) const;

private:
    bool Load(RowReader& in) override;
};

// One draw selects at most one of the 21 outcomes, by their weights in the order of the fields.
struct BoxRow {
    struct Amount {
        int weight = 0;
        int low = 0;
        int high = 0;
    };

    int id = 0;
    std::string name;
    std::array<int, kMaxStar> card_weights{};  // By star - 1.
    std::array<int, kMaxStar> shard_weights{};
    std::array<int, kMaxStar> book_weights{};
    Amount silver;   // `low` is what one purchase of silver gives,
    Amount stamina;  // and one of stamina.
    Amount items;
    int low_draw_value = 0;
    int high_draw_value = 0;
};

// What came out of a box: one of these, or nothing.
struct BoxDraw {
    const CardRow* card = nullptr;
    const CardRow* shard = nullptr;
    const BookRow* book = nullptr;
    int silver = 0;
    int stamina = 0;
    const ItemRow* item = nullptr;
    int item_count = 0;
};

class CDataBoxInfo : public MapTable<BoxRow> {
public:
    CDataBoxInfo() : MapTable("boxlist.csv") {}

    // From the lower of the two up to, but not including, the higher.
    static int RandData(int a, int b, VQLib::Random48& random = VQLib::Random());
    // nullopt for an unknown box.
    std::optional<BoxDraw> RandBox(const CDataManager& data, int id, VQLib::Random48& random = VQLib::Random()) const;
    // Draws by the card weights alone, so a card comes out unless they are all 0.
    const CardRow* RandomCard(const CDataManager& data, int id, VQLib::Random48& random = VQLib::Random()) const;

private:
    bool Load(RowReader& in) override;
};

struct GiftRow {
    using _ITEMDATA = Stack;

    int id = 0;
    std::string name;
    int silver = 0;
    int gold = 0;
    int stamina = 0;
    int book_id = 0;
    std::vector<_ITEMDATA> items;
    std::vector<_ITEMDATA> cards;
};

class CDataGift : public MapTable<GiftRow> {
public:
    CDataGift() : MapTable("libao.csv") {}

private:
    bool Load(RowReader& in) override;
};

}  // namespace VQData
