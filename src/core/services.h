// The names of the long-lived parts of the game, most of which stand on floors above this one.
#pragma once

namespace VQBack {
class CBackBook;
class CBackBookInfo;
class CBackCard;
class CBackCardInfo;
class CBackFriend;
class CBackFriendInfo;
class CBackGKInfo;
class CBackGrowUpReward;
class CBackItem;
class CBackMail;
class CBackPatch;
class CBackPay;
class CBackQiJu;
class CBackReward;
class CBackSignIn;
class CBackTowerInfo;
class CBackVIP;
class CBackWuLinPu;
class CBackZhaoMu;
}  // namespace VQBack

namespace VQData {
class CDataManager;
}

namespace VQMSG {
struct _CARD;
struct _DBINFO;
struct MSG_BROADCAST_R;
struct MSG_FIGHT_ADD_PVP_R;
struct MSG_FIGHT_GET_CHOUREN_R;
struct MSG_FIGHT_GET_LIST_R;
struct UserInfoEx;
}  // namespace VQMSG

namespace VQNet {
class CPXNetwork;
class CVQTCPClt;
}  // namespace VQNet

namespace VQObj {
class CInfoLogin;
class CLocalVersionIni;
class CObjPlayer;
class CVQShareSDK;
}  // namespace VQObj

namespace VQScene {
class CSceneManager;
}

namespace VQWav {
class CSound;
}
