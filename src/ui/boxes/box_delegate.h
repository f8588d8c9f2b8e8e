// How a dialog box tells its owner what came of it: the kinds of box, the result codes, and the data of a result.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "engine/object.h"
#include "net/frame.h"

namespace VQBox {

class CVQBox;

enum class EBOX_TYPE {
    kOther = -1,
    kMessage = 0,  // Also the arena's gift box and the details of a grow-up gift.
    kSelCard = 1,
    kSelBook = 2,
    kSelStar = 3,
    kSelStarWeapon = 4,
    kPveInfo = 5,
    kTravelReward = 6,
    kBookInfo = 7,
    kGetItem = 8,
    kBattleStar = 10,
    kMoveAnim = 11,
    kFrameAnim = 12,
    kMeridiansMessage = 14,
    kGetCard = 15,
    kGetCardAnim = 16,
    kFight = 17,
    kNpcDialog = 18,  // Also the guide's chat.
    kCardInfo = 19,
    kCardBookInfo = 21,
    kShowReward = 24,  // Also a chapter's search reward and the summary of a journey.
    kPveRole = 25,
    kChessOnHookTips = 26,
    kSignInTips = 27,
    kRunTxt = 28,
    kMrscReward = 29,
    kCardUpgradeTxt = 30,
    kExchangeCDK = 31,
    kLoading = 34,
    kOpenMail = 35,
};

// A comment names the data that comes with a code.
enum class BoxCode {
    kLeftScreen = -1,
    kChatClosed = 0,  // the dialogue
    kOk = 1,          // of a message box: its user data
    kCancel = 2,      // likewise
    kClosed = 3,      // some boxes: the id of what they showed

    kSelected = 4,  // the ids chosen
    kAutoSelect = 5,
    kFiltered = 6,
    kTravelRewardClosed = 6,
    kUpgradeBook = 7,  // the box's user data

    kSendFrame = 8,           // the frame
    kShowTopBar = 9,          // 0 hides it
    kShowBottomBar = 10,      // likewise
    kSetBottomPriority = 11,  // the touch priority

    kChessWon = 12,
    kChessRetry = 13,
    kChessBack = 14,

    kTextShown = 15,
    kTextTouched = 16,
    kClaimRechargeReward = 17,  // the kind of reward and its number
    kGoRecharge = 18,
    kFloatingTextEnded = 19,
    kEmptyTextTouched = 20,
    kTakePackage = 21,  // the package or gift

    kRewardsShown = 24,
    kEnergyRewardShown = 32,  // the amount
    kArenaRewardShown = 33,

    // The OK of a message box that offers a purchase.
    kBuyStamina = 1123585,
    kBuySilver = 1123586,
    kBuyDailyPackage = 1123587,
};

// Nothing, a number, two numbers, a list of ids or a frame. Asking for another kind gives zero or nothing.
// A list and a frame are views that last for the call.
class BoxData {
public:
    BoxData() = default;
    BoxData(int number) : value_(number) {}
    BoxData(int first, int second) : value_(std::pair(first, second)) {}
    BoxData(const std::vector<int>& ids) : value_(std::span(ids)) {}
    BoxData(VQMSG::Frame frame) : value_(frame) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    int Int() const { return Get<int>().value_or(0); }
    std::pair<int, int> Pair() const { return Get<std::pair<int, int>>().value_or(std::pair(0, 0)); }
    std::span<const int> Ids() const { return Get<std::span<const int>>().value_or(std::span<const int>()); }
    std::optional<VQMSG::Frame> Frame() const { return Get<VQMSG::Frame>(); }

private:
    template <class T>
    std::optional<T> Get() const {
        const T* value = std::get_if<T>(&value_);
        return value ? std::optional(*value) : std::nullopt;
    }

    std::variant<std::monostate, int, std::pair<int, int>, std::span<const int>, VQMSG::Frame> value_;
};

class CVQBoxDelegate : public virtual engine::Tracked {
public:
    // The box can be read during the call, even if it has closed. The delegate is free to close it or leave the screen.
    virtual void OnBoxData(CVQBox&, BoxCode, const BoxData&) {}
};

}  // namespace VQBox
