// The game at the hub, as the opener and delegate of boxes.
#pragma once

#include "scenes/core/scene_manager.h"
#include "support/game_test.h"

namespace test {

class BoxFixture : public GameTest, public VQBox::CVQBoxDelegate, public VQUi::CUiHelper {
protected:
    // A result code with the number that came with it.
    using Report = std::pair<VQBox::BoxCode, int>;

    static constexpr int kOneStarCard = 1001101;
    static constexpr int kThreeStarCard = 1001201;
    static constexpr int kSixStarCard = 1001403;
    static constexpr int kBook = 10050607;
    static constexpr int kGoods = 20001;
    static constexpr int kUnknownId = 424242;

    void SetUp() override { Login(); }

    template <class Box>
    engine::Weak<Box> Open(Box* box, engine::Node* parent = &GetScene(), int z_order = 0) {
        return VQBox::Open(box, parent, this, z_order);
    }

    template <class T>
    T* Add(T* node, engine::Point position = {}) {
        node->setPosition(position);
        GetScene().addChild(node);
        return node;
    }

    void OnBoxData(VQBox::CVQBox&, VQBox::BoxCode code, const VQBox::BoxData& data) override {
        reports_.emplace_back(code, data.Int());
        if (on_report_) on_report_();
    }

    std::vector<Report> reports_;
    engine::Handler on_report_;
};

}  // namespace test
