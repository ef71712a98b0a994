/*
 * Looks up the first word of a line in a table of handlers and turns the map that the handler
 * gives, or an error map, into JSON.
 */
#include "engine/console/Console.h"

#include <utf8cpp/utf8.h>

#include "engine/base/Json.h"

namespace engine {

Console* Console::getInstance() {
    static auto* instance = new Console();
    return instance;
}

void Console::setCommand(const std::string& name, Handler handler) {
    if (handler) {
        commands_[name] = std::move(handler);
    } else {
        commands_.erase(name);
    }
}

VariantMap Console::execute(const std::string& line) {
    if (!utf8::is_valid(line)) return error("the line is not UTF-8");
    const std::size_t space = line.find(' ');
    const auto command = commands_.find(line.substr(0, space));
    if (command == commands_.end()) return error("no such command");
    // The handler is copied before the call, because a command may replace or remove itself
    // through setCommand while it runs.
    return Handler(command->second)(space == std::string::npos ? "" : line.substr(space + 1));
}

std::string Console::answer(const std::string& line) {
    // Texts and logged errors may hold any bytes, and the answer must still be JSON.
    return utf8::replace_invalid(writeJson(execute(line)));
}

}  // namespace engine
