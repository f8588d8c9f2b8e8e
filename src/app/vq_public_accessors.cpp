// The operations of `CVQPublic` that only pass a call on.
#include "core/game_app.h"
#include "core/vq_public.h"
#include "engine/director.h"
#include "net/tcp_client.h"
#include "state/info_login.h"
#include "state/player.h"

using VQObj::GuideStep;

// clang-format off
VQScene::CSceneManager& CVQPublic::GetScene() { return g_pGame->GetScene(); }
VQData::CDataManager& CVQPublic::GetData() { return g_pGame->GetData(); }
VQObj::CVQShareSDK& CVQPublic::GetShareSDK() { return g_pGame->GetShareSDK(); }
VQObj::CInfoLogin& CVQPublic::GetLoginInfo() { return g_pGame->GetLoginInfo(); }
VQWav::CSound& CVQPublic::GetSound() { return g_pGame->GetSound(); }

VQNet::CVQTCPClt& CVQPublic::GetTCPClt() { return g_pGame->GetTCPClt(); }
VQNet::CPXNetwork* CVQPublic::GetTCPGame() { return GetTCPClt().GetGame(); }
VQNet::CPXNetwork* CVQPublic::GetTCPLogin() { return GetTCPClt().GetLogin(); }
uint32_t CVQPublic::GetLoginIP() { return VQObj::CInfoLogin::GetLoginIP(); }
uint16_t CVQPublic::GetLoginPort() { return VQObj::CInfoLogin::GetLoginPort(); }
int CVQPublic::GetLoginPlat() { return g_pGame->GetSDKPlat(); }

int CVQPublic::GetWidth() { return g_pGame->GetWidth(); }
int CVQPublic::GetHeight() { return g_pGame->GetHeight(); }
int CVQPublic::GetDesignWidth() { return static_cast<int>(engine::director().designSize().width); }
int CVQPublic::GetDesignHeight() { return static_cast<int>(engine::director().designSize().height); }
const std::string& CVQPublic::GetLYOI() { return g_pGame->GetLYOI(); }

VQObj::CObjPlayer& CVQPublic::GetPlayer() { return g_pGame->GetPlayer(); }
VQMSG::_DBINFO& CVQPublic::GetPlayerInfo() { return GetPlayer().GetDBInfo(); }
VQMSG::UserInfoEx& CVQPublic::GetUserInfoEx() { return GetPlayerInfo().ex; }
VQMSG::MSG_FIGHT_ADD_PVP_R& CVQPublic::GetOldFightAddPvpR() { return g_pGame->GetOldFightAddPvpR(); }
VQMSG::MSG_FIGHT_ADD_PVP_R& CVQPublic::GetFightAddPvpR() { return g_pGame->GetFightAddPvpR(); }

VQBack::CBackBook& CVQPublic::GetBackBook() { return GetPlayer().GetBackBook(); }
VQBack::CBackCard& CVQPublic::GetBackCard() { return GetPlayer().GetBackCard(); }
VQBack::CBackItem& CVQPublic::GetBackItem() { return GetPlayer().GetBackItem(); }
VQBack::CBackPatch& CVQPublic::GetBackPatch() { return GetPlayer().GetBackPatch(); }
VQBack::CBackFriend& CVQPublic::GetBackFriend() { return GetPlayer().GetBackFriend(); }
VQBack::CBackGKInfo& CVQPublic::GetBackGKInfo() { return GetPlayer().GetBackGKInfo(); }
VQBack::CBackTowerInfo& CVQPublic::GetBackTowerInfo() { return GetPlayer().GetBackTowerInfo(); }
VQBack::CBackBookInfo& CVQPublic::GetBackBookInfo() { return GetPlayer().GetBackBookInfo(); }
VQBack::CBackCardInfo& CVQPublic::GetBackCardInfo() { return GetPlayer().GetBackCardInfo(); }
VQBack::CBackFriendInfo& CVQPublic::GetBackFriendInfo() { return GetPlayer().GetBackFriendInfo(); }
VQBack::CBackWuLinPu& CVQPublic::GetBackWuLinPu() { return GetPlayer().GetBackWuLinPu(); }
VQBack::CBackZhaoMu& CVQPublic::GetBackZhaoMu() { return GetPlayer().GetBackZhaoMu(); }
VQBack::CBackQiJu& CVQPublic::GetBackQiJu() { return GetPlayer().GetBackQiJu(); }
VQBack::CBackReward& CVQPublic::GetBackReward() { return GetPlayer().GetBackReward(); }
VQBack::CBackSignIn& CVQPublic::GetBackSignIn() { return GetPlayer().GetBackSignIn(); }
VQBack::CBackVIP& CVQPublic::GetBackVIP() { return GetPlayer().GetBackVIP(); }
VQBack::CBackMail& CVQPublic::GetBackMail() { return GetPlayer().GetBackMail(); }

int CVQPublic::GetTaskId() { return GetPlayer().GetTaskId(); }
int CVQPublic::GetTaskStep1() { return GetPlayer().GetTaskStep(GuideStep::k1); }
int CVQPublic::GetTaskStep2() { return GetPlayer().GetTaskStep(GuideStep::k2); }
int CVQPublic::GetTaskStep3() { return GetPlayer().GetTaskStep(GuideStep::k3); }
int CVQPublic::GetTaskStep4() { return GetPlayer().GetTaskStep(GuideStep::k4); }
int CVQPublic::GetTaskStep5() { return GetPlayer().GetTaskStep(GuideStep::k5); }
int CVQPublic::GetTaskStep6() { return GetPlayer().GetTaskStep(GuideStep::k6); }
int CVQPublic::GetTaskStep3_1() { return GetPlayer().GetTaskStep(GuideStep::k3_1); }
int CVQPublic::GetTaskStep3_2() { return GetPlayer().GetTaskStep(GuideStep::k3_2); }
int CVQPublic::GetTaskStep3_Box() { return GetPlayer().GetTaskStep(GuideStep::k3_Box); }
int CVQPublic::GetTaskStep3_3() { return GetPlayer().GetTaskStep(GuideStep::k3_3); }
int CVQPublic::GetTaskStep3_4() { return GetPlayer().GetTaskStep(GuideStep::k3_4); }
int CVQPublic::GetTaskStep3_5() { return GetPlayer().GetTaskStep(GuideStep::k3_5); }
int CVQPublic::GetTaskStep3_6() { return GetPlayer().GetTaskStep(GuideStep::k3_6); }
int CVQPublic::GetStepAddPartner() { return GetPlayer().GetTaskStep(GuideStep::kAddPartner); }

void CVQPublic::SetTaskStep1(int done) { GetPlayer().SetTaskStep(GuideStep::k1, done); }
void CVQPublic::SetTaskStep2(int done) { GetPlayer().SetTaskStep(GuideStep::k2, done); }
void CVQPublic::SetTaskStep3(int done) { GetPlayer().SetTaskStep(GuideStep::k3, done); }
void CVQPublic::SetTaskStep4(int done) { GetPlayer().SetTaskStep(GuideStep::k4, done); }
void CVQPublic::SetTaskStep5(int done) { GetPlayer().SetTaskStep(GuideStep::k5, done); }
void CVQPublic::SetTaskStep6(int done) { GetPlayer().SetTaskStep(GuideStep::k6, done); }
void CVQPublic::SetTaskStep3_1(int done) { GetPlayer().SetTaskStep(GuideStep::k3_1, done); }
void CVQPublic::SetTaskStep3_2(int done) { GetPlayer().SetTaskStep(GuideStep::k3_2, done); }
void CVQPublic::SetTaskStep3_Box(int done) { GetPlayer().SetTaskStep(GuideStep::k3_Box, done); }
void CVQPublic::SetTaskStep3_3(int done) { GetPlayer().SetTaskStep(GuideStep::k3_3, done); }
void CVQPublic::SetTaskStep3_4(int done) { GetPlayer().SetTaskStep(GuideStep::k3_4, done); }
void CVQPublic::SetTaskStep3_5(int done) { GetPlayer().SetTaskStep(GuideStep::k3_5, done); }
void CVQPublic::SetTaskStep3_6(int done) { GetPlayer().SetTaskStep(GuideStep::k3_6, done); }
void CVQPublic::SetStepAddPartner(int done) { GetPlayer().SetTaskStep(GuideStep::kAddPartner, done); }
// clang-format on
