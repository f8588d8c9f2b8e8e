// The collections: the template of every card, and of every book, that the player has ever owned.
#pragma once

#include <set>

#include "state/back_base.h"

namespace VQBack {

class CBackWuLinPu : public CBackBase {
public:
    void AddData(int template_id) { templates_.insert(template_id); }
    bool IsCardOwned(int template_id) const { return templates_.contains(template_id); }

private:
    std::set<int> templates_;
};

class CBackCardInfo : public CBackWuLinPu {};
class CBackBookInfo : public CBackWuLinPu {};

}  // namespace VQBack
