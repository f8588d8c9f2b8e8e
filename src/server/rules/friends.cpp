// Friends: finding a player, applying, answering, parting, and sparring. A friendship is always on both sides.
#include "data/data_manager.h"
#include "data/formula.h"
#include "net/social_messages.h"
#include "server/area_state.h"
#include "server/rules/battle.h"
#include "server/world.h"

namespace server {
namespace {

using namespace VQMSG;

// Bounds the applications that wait with one player, who may leave them unanswered.
constexpr size_t kMostApplicants = 50;
constexpr int kMostFound = 20;

struct Circle {
    static constexpr const char* kKey = "friends";
    std::set<int> friends;
    // Ids of those who applied to this player. The applicant's own state keeps no trace of the
    // application.
    std::set<int> applicants;
    SAVED_FIELDS(Circle, friends, applicants)
};

_FRIEND RecordOf(const Player& player) {
    const _DBINFO& info = player.Info();
    return {.id = info.id, .level = info.level, .hero_level = info.hero_level, .name = info.name};
}

std::vector<_FRIEND> RecordsOf(World& world, const auto& ids) {
    std::vector<_FRIEND> records;
    for (const int id : ids) records.push_back(RecordOf(world.Get(id)));
    return records;
}

void SendCircle(Player& player) {
    const Circle& circle = StateOf<Circle>(player);
    player.SendList<MSG_FRIEND_INFO_R>(RecordsOf(player.GetWorld(), circle.friends));
    player.SendList<MSG_FRIENDINFO_INFO_R>(RecordsOf(player.GetWorld(), circle.applicants));
}

// Since friendship is mutual, the player's own friends are also the ones whose lists show this
// player.
void TellFriendsOfLevel(Player& player) {
    const _DBINFO& info = player.Info();
    const MSG_UPDATE_FRIEND_R news{.id = info.id, .level = info.level, .hero_level = info.hero_level};
    for (const int id : StateOf<Circle>(player).friends) player.GetWorld().Get(id).Send(news);
}

void OnFind(Player& player, const MSG_FIND_FRIEND& request) {
    std::vector<int> ids = player.GetWorld().Store().IdsOfNamesWith(request.name, kMostFound);
    // The name searched for may match the player's own, and Apply refuses an application to
    // oneself.
    std::erase(ids, player.Id());
    player.SendList<MSG_FIND_FRIEND_R>(RecordsOf(player.GetWorld(), ids));
}

bool HasRoom(Player& player) {
    // The limit grows out of the player's level. With a limit of 20, 19 friends leave room for one
    // more and 20 leave none.
    return std::ssize(StateOf<Circle>(player).friends) < player.Tables().formula->GetUserMaxFriend(player.Info().level);
}

void DropApplicant(Player& player, int id) {
    // The client hears of a removal only if there was one, so AddFriend can call this for a side
    // on which no application waited.
    if (StateOf<Circle>(player).applicants.erase(id)) player.Send(MSG_DEL_FRIENDINFO_R{.id = id});
}

// Does one side only. Accept calls it twice with the players swapped, and both calls are needed to
// keep the friendship mutual.
void AddFriend(Player& player, const Player& other) {
    DropApplicant(player, other.Id());
    StateOf<Circle>(player).friends.insert(other.Id());
    player.Send(MSG_ADD_FRIEND_R{.result = kSuccess, .player = RecordOf(other)});
}

bool Accept(Player& player, int id) {
    // Without a waiting application, a client could befriend anyone by sending an id.
    if (!StateOf<Circle>(player).applicants.contains(id)) return false;
    Player& applicant = player.GetWorld().Get(id);
    // Both sides are checked before either is changed, so a full list cannot leave half a
    // friendship. The application stays, and can be accepted once there is room.
    if (!HasRoom(player) || !HasRoom(applicant)) return false;
    AddFriend(player, applicant);
    AddFriend(applicant, player);
    return true;
}

bool Apply(Player& player, int id) {
    Player* other = player.GetWorld().Find(id);
    if (!other || other == &player || StateOf<Circle>(player).friends.contains(id)) return false;
    // If A has applied to B and B now applies to A, A is already among B's applicants, so this
    // accepts instead of leaving two applications to wait.
    if (StateOf<Circle>(player).applicants.contains(id)) return Accept(player, id);  // Both want it.

    std::set<int>& waiting = StateOf<Circle>(*other).applicants;
    // Only the sender's room is tested here; the other's is tested on acceptance, when it matters.
    if (!HasRoom(player) || waiting.size() >= kMostApplicants) return false;
    // Applying again while the first application waits succeeds, but the other player is not
    // notified twice.
    if (waiting.insert(player.Id()).second) other->Send(MSG_ADD_FRIENDINFO_R{.player = RecordOf(player)});
    return true;
}

// An application that waits has no reply, since a success would make the client list a friend.
void OnApply(Player& player, const MSG_ADD_FRIEND& request) {
    if (!Apply(player, request.id)) player.Send(MSG_ADD_FRIEND_R{.result = kRefused});
}

void OnAccept(Player& player, const MSG_ACCEPT_FRIEND& request) {
    if (!Accept(player, request.id)) player.Send(MSG_ADD_FRIEND_R{.result = kRefused});
}

void OnRefuse(Player& player, const MSG_REFUSE_FRIEND& request) {
    DropApplicant(player, request.id);
}

bool DropFriend(Player& player, int id) {
    const bool dropped = StateOf<Circle>(player).friends.erase(id) > 0;
    // Tells the player whose side it is. For a real parting OnDelete runs this for both, so each
    // client drops the other.
    player.Send(MSG_DEL_FRIEND_R{.result = ResultOf(dropped), .id = id});
    return dropped;
}

void OnDelete(Player& player, const MSG_DEL_FRIEND& request) {
    // The other side is touched only if the first removal succeeded, so an id that is no friend's
    // is never looked up with Get.
    if (DropFriend(player, request.id)) DropFriend(player.GetWorld().Get(request.id), player.Id());
}

// It costs nothing and wins nothing.
void OnSpar(Player& player, const MSG_FIGHT_FRIEND& request) {
    // A request that names someone who is not a friend gets no reply.
    if (!StateOf<Circle>(player).friends.contains(request.id)) return;
    const Role& partner = player.GetWorld().Get(request.id).GetRole();
    StartBattle(player, {.enemy = LineupOf(player.Tables(), partner), .automatic = true});
}

}  // namespace

void AddFriendRules(Rules& rules) {
    rules.On(OnFind);
    rules.On(OnApply);
    rules.On(OnAccept);
    rules.On(OnRefuse);
    rules.On(OnDelete);
    rules.On(OnSpar);
    rules.login.Add(SendCircle);
    rules.level_up.Add(TellFriendsOfLevel);
}

}  // namespace server
