// The monthly sign-in.
#pragma once

#include "net/event_messages.h"
#include "state/back_base.h"

namespace VQBack {

struct SignInData {
    int month = 0;
    int days_signed = 0;
    int last_date = 0;  // YYYYMMDD on the server's clock
};

class CBackSignIn : public CBackBase {
public:
    int OnRecvSignInInfoR(const VQMSG::MSG_S2C_SIGN_UP_INFO& msg);

    SignInData& GetSignInData() { return data_; }
    // Today is the server's.
    bool HadSignInToday() const;
    bool HaveRewardToGet() const { return !HadSignInToday(); }
    // Whether the server has announced the sign-in.
    bool HaveActivity() const { return announced_; }

private:
    SignInData data_;
    bool announced_ = false;
};

}  // namespace VQBack
