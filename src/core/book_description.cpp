#include "core/book_description.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/format.h>

#include "data/formula.h"
#include "lib/utf8.h"

namespace {

using VQData::BookRow;
using VQData::CFormula;
using VQData::EffectRow;

constexpr size_t kMaxDescriptionBytes = 2047;

struct Code {
    std::string_view letters;
    std::string value;
};

std::string FillIn(std::string_view pattern, std::initializer_list<Code> codes) {
    std::string text;
    while (!pattern.empty() && text.size() < kMaxDescriptionBytes) {
        const Code* code =
            std::ranges::find_if(codes, [&](const Code& each) { return pattern.starts_with(each.letters); });
        if (code == codes.end()) {
            VQLib::AppendCharacter(text, VQLib::TakeCharacter(pattern));
        } else {
            text += code->value;
            pattern.remove_prefix(code->letters.size());
        }
    }
    return text;
}

std::string Percentage(float share) {
    return fmt::format("{:.2f}%", share * 100);
}

std::string DescribeEffect(const EffectRow& effect, int effect_level, int level) {
    const std::string text =
        FillIn(effect.description, {{"A2", std::to_string(CFormula::GetBuffValueA(effect, effect_level, level))},
                                    {"M2", std::to_string(CFormula::GetBuffValueM(effect, effect_level, level))},
                                    {"P2", Percentage(CFormula::GetBuffValueP(effect, effect_level, level))},
                                    {"V2", Percentage(CFormula::GetBuffValueV(effect, effect_level, level))}});
    if (effect.rounds >= EffectRow::kLasting) return fmt::format("({})", text);
    return fmt::format("({}回合，{})", effect.rounds, text);
}

}  // namespace

std::string DescribeBook(std::string_view pattern, const BookRow& book, const EffectRow* effect, int level) {
    const std::string targets = book.targets >= BookRow::kAllTargets ? "所有" : fmt::format("随机{}个", book.targets);
    std::string text = FillIn(pattern, {{"A", std::to_string(CFormula::GetSkillValueA(book, level))},
                                        {"N", targets},
                                        {"P", Percentage(CFormula::GetSkillValueP(book, level))},
                                        {"V", Percentage(CFormula::GetSkillValueV(book, level))},
                                        {"X", effect ? effect->name : ""}});
    if (effect) text += DescribeEffect(*effect, book.effect_level, level);
    return std::string(VQLib::CutAtCharacter(text, kMaxDescriptionBytes));
}
