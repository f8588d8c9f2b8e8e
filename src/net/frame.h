// The frame that every message travels in, and the checked view through which handlers get at its content.
//
//     SendData(MSG_ITEM_BUY{.item_id = id});                            // a message converts to a `Frame`
//     if (const auto msg = frame.As<MSG_MONEY_R>()) Show(msg->total);   // nothing when the frame is too short
//     case MsgId::kMoneyR: return frame.PassTo(this, &CSceneBase::OnRecvMoneyR);
#pragma once

#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "net/fields.h"
#include "net/message_ids.h"

namespace VQMSG {

inline constexpr size_t kHeaderLength = 15;
inline constexpr size_t kMaxFrameLength = 12288;

// Results that any reply may carry. Codes with a meaning of their own stand in their message.
inline constexpr int kSuccess = 0;
inline constexpr int kRefused = 1;

// The header of every frame. Only the client's frames are encoded; docs/protocol.md gives the arithmetic.
struct _PXNET {
    // The header at the start of `bytes`; nothing while fewer bytes than a header are there.
    static std::optional<_PXNET> Peek(std::span<const std::byte> bytes);

    // Adds the check word and scrambles the id and `body` by the sequence number. Does nothing the second time.
    void encode(std::span<std::byte> body);
    // The server's side of `encode`. False for a frame that is not encoded or whose check word is wrong.
    [[nodiscard]] bool decode(std::span<std::byte> body);

    U16 reserved;
    Packed<MsgId> id;
    U16 length;  // of the whole frame
    U8 encoded;
    U32 sequence;
    U32 check;
};
static_assert(sizeof(_PXNET) == kHeaderLength);
PIN_OFFSET(_PXNET, sequence, 7);

// The first member of a message whose fields start at byte 15. `Length` is the frame's, without the records of a
// trailing list; a received frame may end as early as `Shortest`, and the fields that it lacks read as zero.
template <MsgId Id, size_t Length, size_t Shortest = Length>
struct BareHeader {
    static constexpr MsgId kId = Id;
    static constexpr size_t kLength = Length;
    static constexpr size_t kShortest = Shortest;

    _PXNET frame{.id = Id, .length = Length};
};

// The first member of most messages: they leave the body's first word empty and start at byte 19.
template <MsgId Id, size_t Length, size_t Shortest = Length>
struct Header {
    static constexpr MsgId kId = Id;
    static constexpr size_t kLength = Length;
    static constexpr size_t kShortest = Shortest;

    _PXNET frame{.id = Id, .length = Length};
    Unused<4> first_word;
};

// A list with room for as many records as a frame can carry from byte `Start` on.
template <class Record, size_t Start = 23>
using LongList = List<Record, (kMaxFrameLength - Start) / sizeof(Record)>;

template <class M>
concept Message = requires { decltype(M::header)::kId; };

// A message that ends in a member named `list` is only as long as the records in use.
template <class M>
concept ListMessage = Message<M> && requires { decltype(M::list)::kCapacity; };

template <Message M>
inline constexpr MsgId kIdOf = decltype(M::header)::kId;

template <Message M>
constexpr bool HasDeclaredLength() {
    size_t length = sizeof(M);
    if constexpr (ListMessage<M>) length -= sizeof(decltype(M::list)::room);
    return length == decltype(M::header)::kLength && sizeof(M) <= kMaxFrameLength && alignof(M) == 1;
}

// Whether the fields of each message add up to the length that its header declares.
template <Message... Messages>
inline constexpr bool kLengthsAddUp = (HasDeclaredLength<Messages>() && ...);

// One whole frame. It is a view: the bytes or the message that it was made from must outlive it.
class Frame {
public:
    Frame(const _PXNET& header, std::span<const std::byte> body);
    // `bytes` are exactly one frame; fewer than a header give a frame with id 0 and no body.
    explicit Frame(std::span<const std::byte> bytes);
    template <Message M>
    Frame(const M& message)
        : Frame(message.header.frame,
                std::as_bytes(std::span(&message, 1)).first(LengthOf(message)).subspan(kHeaderLength)) {}

    MsgId Id() const { return header_.id; }
    size_t Length() const { return kHeaderLength + body_.size(); }
    const _PXNET& Head() const { return header_; }
    std::span<const std::byte> Body() const { return body_; }

    // A copy of the message; nothing when the frame is another message, or too short (which is logged).
    // A trailing list holds the records that both its count and the frame vouch for.
    template <Message M>
    std::optional<M> As() const {
        using Declared = decltype(M::header);
        std::optional<M> message;
        if (Id() != Declared::kId || !HasLength(Declared::kShortest)) return message;
        CopyTo(std::as_writable_bytes(std::span(&message.emplace(), 1)));
        if constexpr (ListMessage<M>) {
            const size_t carried = (Length() - Declared::kLength) / sizeof(message->list[0]);
            message->list.count = static_cast<std::int32_t>(std::min(message->list.size(), carried));
        }
        return message;
    }

    // Calls the handler with the message that it takes and returns its result; a frame that fails `As` is dropped
    // with the result 0. Name the message, `PassTo<MSG_X>(...)`, to choose among overloaded handlers.
    template <Message M, class Receiver, class Owner, class Result>
    Result PassTo(Receiver* receiver, Result (Owner::*handler)(const M&)) const {
        const std::optional<M> message = As<M>();
        return message ? (receiver->*handler)(*message) : Result();
    }

    // Writes the frame to the start of `out`, as much of it as fits. `out` has room for a header at least.
    void CopyTo(std::span<std::byte> out) const;
    // Writes the frame as a client sends it, stamped and encoded, and returns the header as written.
    // `out` has room for `Length` bytes.
    _PXNET EncodeTo(std::span<std::byte> out, std::uint32_t sequence) const;

private:
    template <Message M>
    static size_t LengthOf(const M& message) {
        static_assert(kLengthsAddUp<M>);
        size_t length = decltype(M::header)::kLength;
        if constexpr (ListMessage<M>) length += message.list.size() * sizeof(message.list[0]);
        return length;
    }
    bool HasLength(size_t shortest) const;

    _PXNET header_;
    std::span<const std::byte> body_;
};

// A private copy of a frame, for queues.
class OwnedFrame {
public:
    explicit OwnedFrame(Frame frame) : header_(frame.Head()), body_(frame.Body().begin(), frame.Body().end()) {}

    MsgId Id() const { return header_.id; }
    Frame View() const { return {header_, body_}; }
    operator Frame() const { return View(); }

private:
    _PXNET header_;
    std::vector<std::byte> body_;
};

// Inline, since the connection cuts every frame it receives with these two.

inline std::optional<_PXNET> _PXNET::Peek(std::span<const std::byte> bytes) {
    if (bytes.size() < kHeaderLength) return std::nullopt;
    _PXNET header;
    std::memcpy(&header, bytes.data(), kHeaderLength);
    return header;
}

inline Frame::Frame(const _PXNET& header, std::span<const std::byte> body) : header_(header), body_(body) {
    header_.length = static_cast<std::uint16_t>(Length());
}

}  // namespace VQMSG
