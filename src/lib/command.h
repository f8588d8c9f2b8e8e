// A console shell: the line being typed and a table of commands, found without regard to letter case.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "lib/letter_case.h"

namespace VQLib {

class CPXCommand {
public:
    using Arguments = std::span<const std::string>;
    using Handler = std::function<void(Arguments)>;

    virtual ~CPXCommand() = default;

    // Registers Help and Version.
    virtual void Init();
    virtual bool Update() { return true; }
    virtual void OnCommand(std::string_view name, Arguments arguments);
    virtual void OnHelp(Arguments arguments);
    virtual void OnVersion(Arguments arguments);
    virtual void ParseCommandEnd(std::string_view name, Arguments arguments);

    // Adds or replaces a command. Help shows only the listed ones.
    void AddCmd(const std::string& name, std::string description, Handler handler, bool listed);

    // Typing: one more character, a whole line, rubbing the line out, and forgetting it.
    void AddCmdHit(char character);
    void AddCmd(std::string_view text);
    void CancelCmd();
    void ZeroCmd() { line_.clear(); }
    const std::string& Line() const { return line_; }

    // Runs a line: a name and its arguments, parted by single blanks.
    void ParseCmd(std::string_view line);

private:
    struct _CMD {
        std::string name;
        std::string description;
        Handler handler;
        bool listed;
    };

    std::string line_;
    std::map<std::string, _CMD, _PXLess> commands_;
};

}  // namespace VQLib
