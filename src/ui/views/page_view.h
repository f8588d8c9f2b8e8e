// Tables that come to rest on a whole cell: the snapping table, and the page view that also tells which page shows.
#pragma once

#include "ui/views/table_view.h"

namespace VQUi {

class CVQPageViewEx;

class CVQTableViewEx : public CVQTableView {
public:
    static CVQTableViewEx* create(CVQTableViewDataSource* source, engine::Size view_size,
                                  engine::Node* container = nullptr) {
        return createAs<CVQTableViewEx>(source, view_size, container);
    }

    void scrollViewDidScrollEnd(CVQScrollView&) override;

protected:
    // The cell to glide to; none when the view rests on one already.
    std::optional<int> snapTarget() const;
};

class CVQPageViewDelegateEx : public virtual engine::Tracked {
public:
    enum class EPAGE { kSettled, kChanging };

    virtual void OnPage(CVQPageViewEx&, EPAGE) {}
};

class CVQPageViewEx : public CVQTableViewEx {
public:
    static CVQPageViewEx* create(CVQTableViewDataSource* source, engine::Size view_size,
                                 engine::Node* container = nullptr) {
        return createAs<CVQPageViewEx>(source, view_size, container);
    }

    CVQPageViewDelegateEx* getPageViewDelegate() const { return page_delegate_; }
    // Reports the settled page at once.
    void setPageViewDelegate(CVQPageViewDelegateEx* delegate);

    int pageCount() { return sourceCount(); }
    int getCurPageIndex() const { return current_page_; }
    // The page that fills most of the view.
    int GetPageIndex() const;
    void moveToPage(int index, bool animated);

    void scrollViewDidScroll(CVQScrollView& view) override;
    void scrollViewDidScrollEnd(CVQScrollView&) override;

protected:
    void stoppedAnimatedScroll() override;

private:
    void reportPage(int index, CVQPageViewDelegateEx::EPAGE state);

    engine::Weak<CVQPageViewDelegateEx> page_delegate_;
    int current_page_ = 0;
};

}  // namespace VQUi
