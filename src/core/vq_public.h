// The mixin through which every screen, box, node and model reaches the application's long-lived parts, with the few
// rules about the player that many of them share. Usable between start-up and shutdown, on the main thread.
// It only names the services: include the header of the one you use. The code is in app/vq_public*.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/services.h"
#include "core/sound.h"
#include "lib/format.h"

enum class Text : int;

class CVQPublic {
public:
    virtual ~CVQPublic() = default;

    // Services.
    static VQScene::CSceneManager& GetScene();
    static VQData::CDataManager& GetData();
    static VQObj::CVQShareSDK& GetShareSDK();
    static VQObj::CInfoLogin& GetLoginInfo();
    static VQWav::CSound& GetSound();
    static void PlaySound(VQWav::SOUND_TYPE sound) { GetSound().Play(sound); }

    // Connections, which are null while not opened. The address is in network byte order.
    static VQNet::CVQTCPClt& GetTCPClt();
    static VQNet::CPXNetwork* GetTCPGame();
    static VQNet::CPXNetwork* GetTCPLogin();
    static uint32_t GetLoginIP();
    static uint16_t GetLoginPort();
    static int GetLoginPlat();

    // The device's frame in pixels, the design in points, and the folder of that design's layouts.
    static int GetWidth();
    static int GetHeight();
    static int GetDesignWidth();
    static int GetDesignHeight();
    static const std::string& GetLYOI();

    // A language text as it stands, or with its placeholders filled in.
    static std::string GetLString(Text text);
    template <class... Args>
    static std::string GetLString(Text text, const Args&... args) {
        return VQLib::Format(GetLString(text), args...);
    }
    // What a book of the table does at a level. Empty for a book without a description.
    static std::string GetBookDesc(int book_type, int level);

    // The player. Log-out replaces all of it, so keep no reference beyond the frame.
    static VQObj::CObjPlayer& GetPlayer();
    static VQMSG::_DBINFO& GetPlayerInfo();
    static VQMSG::_DBINFO& GetUserInfo() { return GetPlayerInfo(); }
    static VQMSG::UserInfoEx& GetUserInfoEx();
    static VQMSG::MSG_FIGHT_ADD_PVP_R& GetOldFightAddPvpR();
    static VQMSG::MSG_FIGHT_ADD_PVP_R& GetFightAddPvpR();
    static VQBack::CBackBook& GetBackBook();
    static VQBack::CBackCard& GetBackCard();
    static VQBack::CBackItem& GetBackItem();
    static VQBack::CBackPatch& GetBackPatch();
    static VQBack::CBackFriend& GetBackFriend();
    static VQBack::CBackGKInfo& GetBackGKInfo();
    static VQBack::CBackTowerInfo& GetBackTowerInfo();
    static VQBack::CBackBookInfo& GetBackBookInfo();
    static VQBack::CBackCardInfo& GetBackCardInfo();
    static VQBack::CBackFriendInfo& GetBackFriendInfo();
    static VQBack::CBackWuLinPu& GetBackWuLinPu();
    static VQBack::CBackZhaoMu& GetBackZhaoMu();
    static VQBack::CBackQiJu& GetBackQiJu();
    static VQBack::CBackReward& GetBackReward();
    static VQBack::CBackSignIn& GetBackSignIn();
    static VQBack::CBackVIP& GetBackVIP();
    static VQBack::CBackMail& GetBackMail();

    // A card's values, with the bonus of each of its fates that the line-up fulfils.
    static int GetCardAttack(const VQMSG::_CARD& card);
    static int GetCardHP(const VQMSG::_CARD& card);
    static int GetCardLevelMax(const VQMSG::_CARD* card);

    // The hero, as the meridians have made them.
    static int GetMaxPower();
    static int GetSkillNum();
    static int GetHeroLevelMax();
    static int GetHeroStar();
    static int GetHeroAttack();
    static int GetHeroHP();

    // The line-up. `GetTeamMemNum` counts the hero too; an empty or unknown slot has no data.
    static bool IsCardInTeam(int card_id);
    static const VQMSG::_CARD* GetTeamMemData(int slot);
    static int GetTeamMemId(int slot);
    static int GetTeamMemNum();
    static int GetTeamNumMax();
    static int GetNextCardUnLockLv();

    // The guide. Setting the task also tells the game server; the steps stay on this device, and 1 means done.
    static int GetTaskId();
    static void SetTaskId(int task_id);
    static int GetTaskStep1();
    static int GetTaskStep2();
    static int GetTaskStep3();
    static int GetTaskStep4();
    static int GetTaskStep5();
    static int GetTaskStep6();
    static int GetTaskStep3_1();
    static int GetTaskStep3_2();
    static int GetTaskStep3_Box();
    static int GetTaskStep3_3();
    static int GetTaskStep3_4();
    static int GetTaskStep3_5();
    static int GetTaskStep3_6();
    static int GetStepAddPartner();
    static void SetTaskStep1(int done);
    static void SetTaskStep2(int done);
    static void SetTaskStep3(int done);
    static void SetTaskStep4(int done);
    static void SetTaskStep5(int done);
    static void SetTaskStep6(int done);
    static void SetTaskStep3_1(int done);
    static void SetTaskStep3_2(int done);
    static void SetTaskStep3_Box(int done);
    static void SetTaskStep3_3(int done);
    static void SetTaskStep3_4(int done);
    static void SetTaskStep3_5(int done);
    static void SetTaskStep3_6(int done);
    static void SetStepAddPartner(int done);

    // The chess activity multiplies rewards strictly between two local times of day, written HHMMSS.
    void SetQJActivityData(int multiplier, int start, int end) { chess_activity_ = {multiplier, start, end}; }
    int GetQJMultiple() const;

    static std::string MD5(std::string_view text);
    // The same, in one shared text that the next call overwrites.
    static const std::string& MD5Ex(std::string_view text);
    // Raises `value` to `low`, then lowers it to `high`.
    static void SetRange(int& value, int low, int high);
    static void ReplaceString(std::string& text, std::string_view pattern, std::string_view replacement);

private:
    struct ChessActivity {
        int multiplier = 0;
        int start = 0;
        int end = 0;
    } chess_activity_;
};
