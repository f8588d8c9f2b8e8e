// A card across the whole screen, with up to three of its books. It reports nothing, and a tap anywhere closes it.
#pragma once

#include <vector>

#include "engine/scroll_view.h"
#include "ui/boxes/big_card_box.h"

namespace VQMSG {
struct _FBOOK;
}

namespace VQBox {

class CVQBoxCardInfo : public BigCardBox {
public:
    static constexpr int kMaxBooks = 3;

    static CVQBoxCardInfo* Create(engine::Handler on_end = {});
    EBOX_TYPE GetType() const override { return EBOX_TYPE::kCardInfo; }

    // Each shows the card and adds its books: an owned card, a row of the card table, the player's hero.
    void SetByBackCard(int card_id);
    void SetByDataCard(int template_id);
    void SetByHeroCard();

    void AddBook(const VQMSG::_FBOOK& book);
    // A card that is not owned carries a mark.
    void SetOwned(bool owned);

    // Off: touches pass through the box, and only its owner closes it.
    void SetExitOnClicked(bool exit_on_touch);
    // The end call runs when a tap closes the box, provided that there is a listener and it still lives.
    void SetViewDelegate(engine::Tracked* listener) { listener_ = listener; }
    void SetCBFunc(engine::Handler on_end) { on_end_ = std::move(on_end); }

private:
    bool initLayer() override { return LoadLayoutWithCard("cardfullscreeLayerNew"); }
    void initPriority() override;
    void touchEnded(const engine::Touch&) override;
    void PrioritiseTexts();

    int book_count_ = 0;
    std::vector<engine::Weak<engine::ScrollView>> long_texts_;
    bool exit_on_touch_ = true;
    engine::Weak<engine::Tracked> listener_;
    engine::Handler on_end_;
};

}  // namespace VQBox
