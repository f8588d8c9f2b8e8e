/*
 * Loads key and value entries from an XML file into a sorted map, from which the typed reads are
 * answered. Numbers and flags are kept as text, so the setters all end in setString, which notes
 * whether anything changed. Flushing writes the whole map, and does so only after a change.
 */
#include "engine/settings.h"

#include <charconv>
#include <sstream>

#include <pugixml.hpp>

#include "lib/files.h"
#include "lib/log.h"

namespace engine {

Settings::Settings(std::string file) : file_(std::move(file)) {
    pugi::xml_document document;
    if (!document.load_file(file_.c_str())) return;
    for (const pugi::xml_node entry : document.child("settings").children("entry")) {
        values_[entry.attribute("key").value()] = entry.attribute("value").value();
    }
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

int Settings::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    // from_chars leaves this untouched when the text is empty, has no leading number or overflows,
    // so the fallback survives. Trailing text is ignored: "12px" reads as 12.
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    // The fallback serves absent keys only; a stored text other than "true" is false.
    return values_.contains(key) ? getString(key) == "true" : fallback;
}

void Settings::setString(std::string_view key, std::string_view value) {
    // A new key starts with an empty value, so is_new is needed to count storing an empty text
    // under it as a change.
    const auto [entry, is_new] = values_.try_emplace(std::string(key));
    changed_ = changed_ || is_new || entry->second != value;
    entry->second = value;
}

void Settings::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

bool Settings::flush() {
    if (!changed_) return true;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    // A failed write leaves the flag set, so the next flush tries again, at the latest the one in
    // the destructor.
    changed_ = !VQLib::WriteFileAtomically(file_, text.view());
    if (changed_) VQLib::LogProblem("cannot write {}", file_);
    return !changed_;
}

}  // namespace engine
