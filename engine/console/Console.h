#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Variant.h"

namespace engine {

/// The debug console's commands: a line in, a line of JSON out. The engine, the host and the game each add theirs.
class Console {
public:
    /// Gets the rest of the line after the command's name, and runs on the main thread between frames.
    using Handler = std::function<VariantMap(const std::string& arguments)>;

    static Console* getInstance();
    /// The answers of a command that failed, and of one with nothing to tell.
    static VariantMap error(const std::string& message) { return {{"error", message}}; }
    static VariantMap ok() { return {{"ok", true}}; }

    /// Adds or replaces a command; an empty handler removes it.
    void setCommand(const std::string& name, Handler handler);
    VariantMap execute(const std::string& line);
    /// The same as one line of JSON, without a line break.
    std::string answer(const std::string& line);

private:
    std::map<std::string, Handler> commands_;
};

}  // namespace engine
