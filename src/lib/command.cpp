/*
 * Keeps a line as it is typed, echoes it to standard output and runs lines as commands. `ParseCmd`
 * splits a line into words, `OnCommand` looks up the first and calls its handler, and
 * `ParseCommandEnd` clears the typed line and prompts again. `Init` must run before Help and
 * Version are known.
 */
#include "lib/command.h"

#include <cstdio>
#include <vector>

#include <fmt/format.h>

namespace VQLib {
namespace {

constexpr size_t kMaxLineLength = 2046;
constexpr std::string_view kVersion = "20140228";

// No line ends in a newline, so each is flushed.
void Echo(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

void CPXCommand::Init() {
    AddCmd("Help", "Show Command, No Param", std::bind_front(&CPXCommand::OnHelp, this), true);
    AddCmd("Version", "Show Version, No Param", std::bind_front(&CPXCommand::OnVersion, this), true);
}

void CPXCommand::OnCommand(std::string_view name, Arguments arguments) {
    const auto command = commands_.find(name);
    if (command == commands_.end()) {
        Echo(fmt::format("\r\nBad Command {}", name));
    } else if (const Handler handler = command->second.handler) {  // A copy, since it may replace itself.
        handler(arguments);
    }
}

void CPXCommand::OnHelp(Arguments) {
    for (const auto& [key, command] : commands_) {
        if (command.listed) Echo(fmt::format("\r\n{:<16}{}", command.name, command.description));
    }
}

void CPXCommand::OnVersion(Arguments) {
    Echo(fmt::format("\r\n{}", kVersion));
}

void CPXCommand::ParseCommandEnd(std::string_view, Arguments) {
    ZeroCmd();
    Echo("\r\nCommand:");
}

void CPXCommand::AddCmd(const std::string& name, std::string description, Handler handler, bool listed) {
    // Replacing a command under another letter case keeps the map's old key, so Help prints the
    // stored name instead.
    commands_[name] = {name, std::move(description), std::move(handler), listed};
}

void CPXCommand::AddCmdHit(char character) {
    // Dropped without an echo, so the screen keeps showing exactly what the line holds.
    if (line_.size() >= kMaxLineLength) return;
    Echo({&character, 1});
    line_ += character;
}

void CPXCommand::AddCmd(std::string_view text) {
    line_ = text.substr(0, kMaxLineLength);
    Echo(line_);
}

void CPXCommand::CancelCmd() {
    // Steps back, blanks and steps back again, once per byte.
    for (size_t i = 0; i < line_.size(); ++i) Echo("\b \b");
    ZeroCmd();
}

void CPXCommand::ParseCmd(std::string_view line) {
    std::vector<std::string> words(1);
    for (const char character : line) {
        if (character == ' ') {
            words.emplace_back();
        } else {
            words.back() += character;
        }
    }
    // Forgives one trailing blank: "go 1 " gives "go" and "1". Blanks elsewhere count, so "go  1"
    // has an empty first argument. An empty line still has one empty word, so `front` is valid.
    if (words.size() > 1 && words.back().empty()) words.pop_back();

    const Arguments arguments = Arguments(words).subspan(1);
    OnCommand(words.front(), arguments);
    ParseCommandEnd(words.front(), arguments);
}

}  // namespace VQLib
