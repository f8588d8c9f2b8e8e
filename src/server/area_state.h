// State that one area of the rules keeps for itself, for a role or for the whole world. It is saved as JSON with the
// request that changed it. A field that a saved state lacks takes its default, so fields can be added at any time.
//
//     struct IdleChess {
//         static constexpr const char* kKey = "idle_chess";
//         int slot = -1;
//         VQMSG::_QJ board;  // records of the wire, containers and other such structs all work
//         SAVED_FIELDS(IdleChess, slot, board)
//     };
//     StateOf<IdleChess>(player).slot = 2;
#pragma once

#include <nlohmann/json.hpp>

#include "server/role.h"

#define SAVED_FIELDS NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT

namespace server {

std::string ToHex(std::span<const std::byte> bytes);
// Throws unless `hex` fills `bytes` exactly.
void FromHex(std::string_view hex, std::span<std::byte> bytes);

template <class T>
concept WireRecord =
    std::is_class_v<T> && std::is_trivially_copyable_v<T> && alignof(T) == 1 && !requires(T field) { field.Get(); };

// `owner` is a `Player` or the `World`. Ask again in every request: only a state that was asked for is saved.
template <class State>
State& StateOf(auto& owner) {
    AreaState& area = owner.Areas()[State::kKey];
    if (!area.value.has_value())
        area.value = area.json.empty() ? State() : nlohmann::json::parse(area.json).get<State>();
    area.to_json = [](const std::any& value) {
        const nlohmann::json json = std::any_cast<const State&>(value);
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    return std::any_cast<State&>(area.value);
}

}  // namespace server

template <class T>
struct nlohmann::adl_serializer<VQMSG::Packed<T>> {
    static void to_json(json& out, VQMSG::Packed<T> field) { out = field.Get(); }
    static void from_json(const json& in, VQMSG::Packed<T>& field) { field = in.get<T>(); }
};

// A record of the wire has a fixed layout, so it is saved as its bytes.
template <server::WireRecord Record>
struct nlohmann::adl_serializer<Record> {
    static void to_json(json& out, const Record& record) { out = server::ToHex(std::as_bytes(std::span(&record, 1))); }
    static void from_json(const json& in, Record& record) {
        server::FromHex(in.get_ref<const std::string&>(), std::as_writable_bytes(std::span(&record, 1)));
    }
};
