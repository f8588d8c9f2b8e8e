// The boxes in which the player leafs through the catalogue, one card or book to a page. What has never been owned is
// grey and keeps its values to itself. They report nothing.
#pragma once

#include <vector>

#include "ui/boxes/box.h"
#include "ui/views/page_view.h"

namespace VQScene {

class CatalogueBox : public VQBox::CVQBox, public VQUi::CVQTableViewDataSource {
public:
    // The ids are those of rows of a table. The page of `index` shows first.
    CatalogueBox(std::vector<int> ids, int index) : ids_(std::move(ids)), first_index_(index) {}

protected:
    // Null when it cannot be made.
    virtual engine::Node* MakePage(int id) = 0;

private:
    bool initLayer() override;
    void initPriority() override;

    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return ids_.size(); }
    engine::Size cellSizeForTable(VQUi::CVQTableView& pages) override { return pages.getViewSize(); }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& pages, int index) override;

    std::vector<int> ids_;
    int first_index_;
    engine::Weak<VQUi::CVQTableViewEx> pages_;
};

class CSceneWuLinPuRw : public CatalogueBox {
public:
    static CSceneWuLinPuRw* Create(std::vector<int> card_ids, int index) {
        return Make<CSceneWuLinPuRw>(std::move(card_ids), index);
    }
    using CatalogueBox::CatalogueBox;

private:
    engine::Node* MakePage(int id) override;
};

class CSceneWuLinPuWg : public CatalogueBox {
public:
    static CSceneWuLinPuWg* Create(std::vector<int> book_ids, int index) {
        return Make<CSceneWuLinPuWg>(std::move(book_ids), index);
    }
    using CatalogueBox::CatalogueBox;

private:
    engine::Node* MakePage(int id) override;
};

}  // namespace VQScene
