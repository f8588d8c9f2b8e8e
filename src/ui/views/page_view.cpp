/*
 * Brings a table to rest on the start of a cell once its scrolling ends, and tells a delegate
 * which page is nearest and whether it has settled. Both views pick their goal through snapTarget,
 * and reportPage is the one place that stores the page.
 */
#include "ui/views/page_view.h"

namespace VQUi {

using EPAGE = CVQPageViewDelegateEx::EPAGE;

std::optional<int> CVQTableViewEx::snapTarget() const {
    if (slots().Count() == 0) return std::nullopt;
    const int nearest = slots().Nearest(scrolledDistance());
    if (slots().Start(nearest) == scrolledDistance()) return std::nullopt;
    return nearest;
}

void CVQTableViewEx::scrollViewDidScrollEnd(CVQScrollView&) {
    if (const auto target = snapTarget()) setContentOffset(offsetAtDistance(slots().Start(*target)), true);
}

void CVQPageViewEx::setPageViewDelegate(CVQPageViewDelegateEx* delegate) {
    page_delegate_ = delegate;
    reportPage(current_page_, EPAGE::kSettled);
}

int CVQPageViewEx::GetPageIndex() const {
    return slots().Count() > 0 ? slots().Nearest(scrolledDistance()) : 0;
}

void CVQPageViewEx::moveToPage(int index, bool animated) {
    if (index < 0 || index >= pageCount()) return;
    reportPage(index, EPAGE::kChanging);
    setContentOffset(offsetAtDistance(slots().Start(index)), animated);
}

void CVQPageViewEx::scrollViewDidScroll(CVQScrollView& view) {
    CVQTableViewEx::scrollViewDidScroll(view);
    reportPage(GetPageIndex(), EPAGE::kChanging);
}

void CVQPageViewEx::scrollViewDidScrollEnd(CVQScrollView&) {
    if (const auto target = snapTarget()) {
        moveToPage(*target, true);
    } else {
        reportPage(GetPageIndex(), EPAGE::kSettled);
    }
}

void CVQPageViewEx::stoppedAnimatedScroll() {
    CVQTableViewEx::stoppedAnimatedScroll();
    // A glide ends here and not in scrollViewDidScrollEnd, so the settled page has to be reported
    // from this place too.
    reportPage(GetPageIndex(), EPAGE::kSettled);
}

void CVQPageViewEx::reportPage(int index, EPAGE state) {
    // Stored before the call, so that a delegate that asks for the current page gets the new one.
    current_page_ = index;
    if (page_delegate_) page_delegate_->OnPage(*this, state);
}

}  // namespace VQUi
