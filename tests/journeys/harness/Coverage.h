#pragma once

#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace journey {

/// Notes which screen types and popup classes a journey reaches by taps, and adds them to the file that
/// REVUDA_COVERAGE names, one line each: the journey, "screen" or "popup", and the type or class, between tabs.
/// A screen pushed by the console's `open`, or reached through the developers' scene, does not count, nor anything
/// after it until the game is launched again.
class Coverage {
public:
    ~Coverage();

    /// Takes in what the console answered to `line`.
    void see(const std::string& line, const nlohmann::json& answer);
    /// The game starts again from the title.
    void relaunched() { opened_ = false; }

private:
    bool opened_ = false;
    std::set<std::string> seen_;
};

}  // namespace journey
