// Fills in the letter codes of a skill book's description.
#pragma once

#include <string>
#include <string_view>

#include "data/book_tables.h"

// In `pattern`, A is the book's amount, N its targets, P and V are percentages and X is the name of its effect.
// The effect, which may be null, is described after that in brackets, with the codes A2, M2, P2 and V2.
std::string DescribeBook(std::string_view pattern, const VQData::BookRow& book, const VQData::EffectRow* effect,
                         int level);
