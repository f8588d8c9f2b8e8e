/*
 * Keeps the server's latest sign-in state and compares its last date with today.
 */
#include "state/back_sign_in.h"

#include "lib/clock.h"
#include "state/player.h"

namespace VQBack {

int CBackSignIn::OnRecvSignInInfoR(const VQMSG::MSG_S2C_SIGN_UP_INFO& msg) {
    data_ = {.month = msg.month, .days_signed = msg.days_signed, .last_date = msg.last_date};
    announced_ = true;
    return 1;
}

bool CBackSignIn::HadSignInToday() const {
    // Both sides are dates without a time, so equality means the same day.
    return data_.last_date == VQLib::LocalDate(GetPlayer().GetServerTime());
}

}  // namespace VQBack
