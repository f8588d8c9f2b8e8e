// The screens of the shop and the VIP packages.
#include "scenes/core/screen_table.h"
#include "scenes/shop/shop_goods.h"
#include "scenes/shop/shop_main.h"
#include "scenes/shop/vip_packages.h"
#include "scenes/shop/vip_privileges.h"

namespace VQScene {

// Pairs each scene id of the shop with the class that shows it. A further shop screen needs its
// header included above and a line of its own here, under an id not yet taken.
void AddShopScreens(ScreenTable& screens) {
    screens.Add<CSceneShopMain>(CSceneBase::ES_SHOP_MAIN);
    screens.Add<CSceneShopGoods>(CSceneBase::ES_SHOP_GOODS);
    screens.Add<CShopVIPPrerogativeFun>(CSceneBase::ES_PREROGATIVEFUN);
    screens.Add<CShopVIPPrerogativePackage>(CSceneBase::ES_PREROGATIVEPACKAGE);
    screens.Add<CShopVIPDailyPackage>(CSceneBase::ES_VIP_DAILY_PACKAGE);
}

}  // namespace VQScene
