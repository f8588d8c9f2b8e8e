// A role as the rules handle it, whether or not its client is connected. Each operation changes the role and sends the
// update that keeps the client's mirror true.
#pragma once

#include <any>
#include <span>
#include <string_view>
#include <typeindex>
#include <utility>

#include "server/gains.h"
#include "server/role.h"

namespace VQData {
class CDataManager;
}

namespace server {

class Link;
class World;

class Player {
public:
    static constexpr size_t kMailboxSize = 29;  // the client drops its oldest mail when a thirtieth arrives
    static constexpr std::time_t kSecondsPerStamina = 300;

    Player(World& world, Role role) : world_(world), role_(std::move(role)) {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    int Id() const { return role_.info.id; }
    VQMSG::_DBINFO& Info() { return role_.info; }
    const VQMSG::_DBINFO& Info() const { return role_.info; }
    Role& GetRole() { return role_; }
    const Role& GetRole() const { return role_; }
    AreaStates& Areas() { return role_.areas; }
    World& GetWorld() const { return world_; }
    const VQData::CDataManager& Tables() const;

    // State that is not saved and ends with the connection, such as a battle under way.
    template <class State>
    State& Transient() {
        std::any& state = transients_[typeid(State)];
        return state.has_value() ? std::any_cast<State&>(state) : state.emplace<State>();
    }

    // --- Talking to the client; nothing is sent while there is none ---

    bool IsOnline() const { return link_ != nullptr; }
    void Send(VQMSG::Frame frame) const;
    // Sends the records in as many list messages as they need, and at least one.
    template <VQMSG::ListMessage M>
    void SendList(auto&& records) const {
        M message;
        for (const auto& record : records) {
            if (message.list.size() == message.list.kCapacity) Send(std::exchange(message, {}));
            message.list.Add(record);
        }
        Send(message);
    }
    // The whole player record, for a change that has no message of its own.
    void SendRecord();

    // --- Paying and gaining ---

    bool CanPay(const Cost& cost) const;
    // All or nothing. A negative amount cannot be paid.
    [[nodiscard]] bool Pay(const Cost& cost);
    // Returns what arrived: goods that open at once are replaced by their contents, and unknown ids are left out.
    Gains Grant(const Gains& gains);
    // Grants, then shows what arrived in a gain record.
    Gains Award(VQMSG::GainKind kind, const Gains& gains);
    // The hero rises as far as its level cap; experience beyond is kept.
    void AddHeroExp(std::int64_t exp);

    // --- Belongings; the finders give null for an id that the player does not own ---

    int ItemCount(int item_id) const;
    const VQMSG::_CARD* FindCard(int id) const;
    const VQMSG::_BOOK* FindBook(int id) const;
    bool IsInTeam(int card_id) const;
    bool IsWorn(int book_id) const;
    // Each stores a changed copy of an owned record.
    void UpdateCard(const VQMSG::_CARD& card);
    void UpdateBook(const VQMSG::_BOOK& book);
    // The caller has made sure that it is neither in the team nor worn.
    void RemoveCard(int id);
    void RemoveBook(int id);

    // --- Things to claim later ---

    // A full mailbox loses its oldest mail. The gift ids are rows of the gift table; five fit.
    void SendMail(std::string_view sender, std::string_view title, std::string_view body,
                  std::span<const int> gift_ids = {});
    void OfferReward(VQMSG::RewardType type, int reward_id, int amount);

private:
    friend class World;

    void SendBelongings() const;
    int NewId();
    int MaxStamina() const;
    bool HasCaughtUp() const;
    // Begins a new day and regrows stamina, as far as the clock has come.
    void CatchUp();

    void ChangeSilver(std::int64_t change);
    void ChangeGold(std::int64_t change);
    void ChangeStamina(std::int64_t change, bool quiet = false);
    void ChangeItem(int id, std::int64_t change);
    void StartMonthCard(int id);
    void ChangePatch(int id, std::int64_t change);
    void AddExp(std::int64_t exp);
    void AddCards(std::span<const int> template_ids);
    void AddBooks(std::span<const int> template_ids);

    World& world_;
    Role role_;
    Link* link_ = nullptr;
    std::map<std::type_index, std::any> transients_;
};

}  // namespace server
