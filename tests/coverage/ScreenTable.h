#pragma once

// What the tools that read the journeys' files know of the game's screens, from its sources.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace coverage {

inline std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Every name of the screen numbers, by number.
inline std::map<int, std::string> screenNames(const std::string& header) {
    std::map<int, std::string> names;
    const std::regex entry(R"((\w+) = (\d+),)");
    for (std::sregex_iterator match(header.begin(), header.end(), entry), end; match != end; ++match)
        names[std::stoi((*match)[2])] = (*match)[1];
    return names;
}

/// The names that the screen factory makes a screen of.
inline std::set<std::string> madeScreens(const std::string& factory) {
    std::set<std::string> made;
    const std::regex row(R"(\{LayerType::(\w+),)");
    for (std::sregex_iterator match(factory.begin(), factory.end(), row), end; match != end; ++match)
        made.insert((*match)[1]);
    return made;
}

/// The screen types that the factory makes, by number, with their names; `classes` is the game's folder.
inline std::map<int, std::string> madeScreenTypes(const std::filesystem::path& classes) {
    std::map<int, std::string> types;
    const std::set<std::string> made = madeScreens(textOf(classes / "App/ScreenFactory.cpp"));
    for (const auto& [number, name] : screenNames(textOf(classes / "ScreenKit/LayerType.h")))
        if (made.contains(name)) types[number] = name;
    return types;
}

}  // namespace coverage
