// The row of slots into which the player puts the cards or books that training, combining or an upgrade uses up.
// In a layout, slot n has the picture holder 601 + n and the quality frames 611 + n; a book's also the label 201 + n.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <span>
#include <vector>

#include "core/vq_public.h"
#include "data/growth.h"
#include "net/fields.h"
#include "ui/ui_helper.h"

namespace VQScene {

class MaterialSlots : private VQUi::CUiHelper, private CVQPublic {
public:
    enum class Kind { kCards, kBooks };
    static constexpr int kNoSlot = -1;

    // What the selection box is opened with.
    struct Choice {
        std::vector<int> preselected;
        std::set<int> excluded;
        int max_number = 0;
    };

    MaterialSlots(Kind kind, int count) : kind_(kind), ids_(count) {}

    // Starts empty in a new layout, whose menu has an item for each slot from `first_item` on.
    void Attach(engine::Node* root, engine::Node* menu, int first_item, const std::function<void(int slot)>& on_press);
    // Notes the slot that the next `Place` fills first. A filled slot offers to exchange its one material; an empty
    // one, or none, to choose them all. What is in the team or worn is never offered.
    Choice Press(int slot);
    // Fills the pressed slot, then the empty ones, with those of the ids that are not in a slot yet. When there is no
    // such id, the pressed slot is emptied.
    void Place(std::span<const int> ids);
    void Clear();

    // In slot order; 0 for an empty slot.
    std::span<const int> Ids() const { return ids_; }
    template <size_t N>
    void WriteTo(std::array<VQMSG::I32, N>& field) const {
        std::copy_n(ids_.begin(), std::min(N, ids_.size()), field.begin());
    }
    bool IsAnyChosen() const;
    // The server may take a material away while it is in its slot. From here on, that counts as empty.
    int HeldCount() const;
    int FreeCount() const { return static_cast<int>(ids_.size()) - HeldCount(); }
    VQData::Feed Worth() const;

private:
    void Put(int slot, int id);
    // Each shows the material and returns its star, or empties the slot's holder and returns 0.
    int CreateSelCards(int slot, int id);
    int CreateSelBook(int slot, int id);
    bool IsHeld(int id) const;

    Kind kind_;
    std::vector<int> ids_;
    int pressed_ = kNoSlot;
    engine::Weak<engine::Node> root_;
};

}  // namespace VQScene
