// The key-value store that outlives a run. A damaged file reads as empty.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    explicit Settings(std::string file);
    ~Settings() { flush(); }

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);

    // Writes the changes, if any, for the owner's eyes only; false when that failed.
    bool flush();

private:
    std::string file_;
    std::map<std::string, std::string, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace engine
