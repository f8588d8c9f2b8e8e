/*
 * Keeps each account as a row with a hashed key and a stretched password digest. The platform
 * decides which call may create one: own accounts and the `kFq` and `kZv` channels come in through
 * `Register`, devices and web accounts through `LogIn`. Both look the key up with `Find` before
 * they `Add`, and `ChangePassword` proves the old password by way of `LogIn`.
 */
#include "server/accounts.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <sodium.h>

#include "server/database.h"

namespace server {
namespace {

using VQMSG::EPLAT;

constexpr size_t kShortestName = 6;
constexpr size_t kLongestName = 20;
constexpr size_t kDigestLength = 32;

// The purpose goes in front, so one session hashed as "account:..." and as "nickname:..." gives
// unrelated results. Stored keys are made here, so another input format or hash size would leave
// every existing account unfindable.
std::string HashOf(std::string_view purpose, std::string_view text) {
    const std::string input = fmt::format("{}:{}", purpose, text);
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(input.data()), input.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

// The platform's number is part of the key: the same name on two platforms is two accounts, and
// renumbering the enum would lose the stored ones.
std::string KeyOf(const Credentials& credentials) {
    return HashOf(std::to_string(static_cast<int>(credentials.platform)), credentials.name);
}

bool IsDigest(std::string_view text) {
    return text.size() == kDigestLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsOwnAccountName(std::string_view name) {
    // Taking `unsigned char` matters, since `std::isalnum` is undefined for negative values. The
    // test against 0x80 keeps a locale from letting other letters in.
    const auto allowed = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '@' || c == '.'); };
    return name.size() >= kShortestName && name.size() <= kLongestName && std::ranges::all_of(name, allowed);
}

}  // namespace

std::string ChannelAccountOf(std::string_view session) {
    return session.empty() ? "" : HashOf("account", session);
}

std::string ChannelNicknameOf(std::string_view session) {
    constexpr int kHexadecimal = 16;
    // Four hexadecimal digits give 0 to 65535, which fits the five places: "00ff" becomes 00255.
    // Different sessions can therefore share a nickname.
    return fmt::format("墨客{:05}", std::stoi(HashOf("nickname", session).substr(0, 4), nullptr, kHexadecimal));
}

Accounts::Accounts(Database& database, bool cheap_passwords) : database_(database), cheap_passwords_(cheap_passwords) {
    // A repeated call returns 1, not an error, so a second `Accounts` in one process starts
    // normally.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    database_.Query(
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, password TEXT NOT "
        "NULL)");
}

std::optional<int> Accounts::Register(const Credentials& credentials) {
    if (credentials.name.empty() || !IsDigest(credentials.password)) return std::nullopt;
    switch (credentials.platform) {
        case EPLAT::kOwnAccount:
            if (!IsOwnAccountName(credentials.name) || Find(credentials)) return std::nullopt;
            return Add(credentials);
        case EPLAT::kFq:
        case EPLAT::kZv:
            // A channel account that exists must still match its password here; registering again
            // never replaces it.
            return Find(credentials) ? LogIn(credentials) : Add(credentials);
        default:
            return std::nullopt;
    }
}

std::optional<int> Accounts::LogIn(const Credentials& credentials) {
    const std::optional<Account> account = Find(credentials);
    if (!account) {
        const bool unregistered = credentials.platform == EPLAT::kDevice || credentials.platform == EPLAT::kTaroWeb;
        if (!unregistered || credentials.name.empty()) return std::nullopt;
        return Add(credentials);
    }
    const std::string password(credentials.password);
    // The stored string carries its own salt and cost settings, so accounts stretched under either
    // value of `cheap_passwords_` keep verifying.
    if (crypto_pwhash_str_verify(account->stretched_password.c_str(), password.c_str(), password.size()) != 0) {
        return std::nullopt;
    }
    return account->id;
}

bool Accounts::ChangePassword(const Credentials& credentials, std::string_view new_password) {
    // A malformed new digest is turned down before `LogIn`, which spares the slow verification.
    const std::optional<int> id = IsDigest(new_password) ? LogIn(credentials) : std::nullopt;
    if (id) database_.Query("UPDATE accounts SET password = ? WHERE id = ?", {Stretched(new_password), *id});
    return id.has_value();
}

std::optional<Accounts::Account> Accounts::Find(const Credentials& credentials) {
    const auto rows = database_.Query("SELECT id, password FROM accounts WHERE key = ?", {KeyOf(credentials)});
    if (rows.empty()) return std::nullopt;
    return Account{std::stoi(rows[0][0]), rows[0][1]};
}

// The callers have looked for the key already; the UNIQUE column refuses a second row for it.
int Accounts::Add(const Credentials& credentials) {
    const auto rows = database_.Query("INSERT INTO accounts (key, password) VALUES (?, ?) RETURNING id",
                                      {KeyOf(credentials), Stretched(credentials.password)});
    return std::stoi(rows.at(0)[0]);
}

std::string Accounts::Stretched(std::string_view password) const {
    const auto passes = cheap_passwords_ ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheap_passwords_ ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    std::array<char, crypto_pwhash_STRBYTES> stretched{};
    if (crypto_pwhash_str(stretched.data(), std::string(password).c_str(), password.size(), passes, memory) != 0) {
        throw std::runtime_error("no memory to stretch a password");
    }
    // The result ends in a zero byte, so returning it as a C string drops the unused rest of the
    // array.
    return stretched.data();
}

}  // namespace server
