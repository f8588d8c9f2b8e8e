// The accounts that may log in. A password digest is kept salted and stretched. The name is kept hashed too, since a
// channel's or a device's account needs nothing but its name to log in.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "net/codes.h"

namespace server {

class Database;

struct Credentials {
    VQMSG::EPLAT platform;
    std::string_view name;
    std::string_view password;  // the digest that the client sends
};

// The sandbox channel's account for a session: the same session always gives the same account. Empty for no session.
std::string ChannelAccountOf(std::string_view session);
std::string ChannelNicknameOf(std::string_view session);

// Stretching a password is slow on purpose, so one connection may ask for it only a few times.
class PasswordAttempts {
public:
    static constexpr int kLimit = 5;

    // Throws beyond the limit.
    void Count() {
        if (++count_ > kLimit) throw std::runtime_error("too many password attempts");
    }

private:
    int count_ = 0;
};

class Accounts {
public:
    Accounts(Database& database, bool cheap_passwords);

    // The account's id. An own account must be new and well-formed; a channel's registers again at every login.
    std::optional<int> Register(const Credentials& credentials);
    // The account's id. Devices and web accounts have no registration and are taken in at their first login.
    std::optional<int> LogIn(const Credentials& credentials);
    bool ChangePassword(const Credentials& credentials, std::string_view new_password);

private:
    struct Account {
        int id;
        std::string stretched_password;
    };

    std::optional<Account> Find(const Credentials& credentials);
    int Add(const Credentials& credentials);
    std::string Stretched(std::string_view password) const;

    Database& database_;
    bool cheap_passwords_;
};

}  // namespace server
