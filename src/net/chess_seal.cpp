#include "net/chess_seal.h"

namespace VQMSG {
namespace {

constexpr std::uint32_t kMultiplier = 0x9E3779B1;
constexpr int kRotation = 13;
constexpr std::uint32_t kTradedBits = 0x55555555;

std::uint32_t CheckWord(int sum, const ChessKey& key) {
    std::uint32_t word = kMultiplier;
    for (const std::uint32_t value : {key.timestamp, key.role_id, key.chess_progress, sum}) {
        word = std::rotl((word ^ value) * kMultiplier, kRotation);
    }
    return word;
}

// The two words trade every other bit; doing it again undoes it.
SealedSum Mixed(std::uint32_t value, std::uint32_t check) {
    const std::uint32_t traded = (value ^ check) & kTradedBits;
    return {static_cast<int>(value ^ traded), static_cast<int>(check ^ traded)};
}

}  // namespace

SealedSum Seal(int sum, const ChessKey& key) {
    return Mixed(sum, CheckWord(sum, key));
}

std::optional<int> Unseal(const SealedSum& sealed, const ChessKey& key) {
    const auto [sum, check] = Mixed(sealed.value, sealed.check);
    if (static_cast<std::uint32_t>(check) != CheckWord(sum, key)) return std::nullopt;
    return sum;
}

MSG_CHESS_SAVE SealBoard(const SavedBoard& saved, int timestamp, int role_id) {
    const ChessKey key{timestamp, role_id};
    const SealedSum points = Seal(saved.board.points, key);
    MSG_CHESS_SAVE message{.board = saved.board, .points_check = points.check, .energy = Seal(saved.energy, key)};
    message.board.points = points.value;
    return message;
}

std::optional<SavedBoard> UnsealBoard(const MSG_CHESS_SAVE& message, int timestamp, int role_id) {
    const ChessKey key{timestamp, role_id};
    const std::optional<int> points = Unseal({message.board.points, message.points_check}, key);
    const std::optional<int> energy = Unseal(message.energy, key);
    if (!points || !energy) return std::nullopt;
    SavedBoard saved{message.board, *energy};
    saved.board.points = *points;
    return saved;
}

}  // namespace VQMSG
