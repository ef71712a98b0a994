// Prints which journey first reaches each screen type by taps, and which screen types none reaches, from the file
// that the journeys wrote with REVUDA_COVERAGE set. The screen types are the rows of the screen factory's table.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Every name of the screen numbers, by number.
std::map<int, std::string> screenNames(const std::string& header) {
    std::map<int, std::string> names;
    const std::regex entry(R"((\w+) = (\d+),)");
    for (std::sregex_iterator match(header.begin(), header.end(), entry), end; match != end; ++match)
        names[std::stoi((*match)[2])] = (*match)[1];
    return names;
}

/// The names that the screen factory makes a screen of.
std::set<std::string> madeScreens(const std::string& factory) {
    std::set<std::string> made;
    const std::regex row(R"(\{LayerType::(\w+),)");
    for (std::sregex_iterator match(factory.begin(), factory.end(), row), end; match != end; ++match)
        made.insert((*match)[1]);
    return made;
}

/// What was reached ("screen" or "popup", then the type or class), to the journeys that reached it.
std::map<std::pair<std::string, std::string>, std::set<std::string>> reached(std::istream& in) {
    std::map<std::pair<std::string, std::string>, std::set<std::string>> journeys;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string journey, kind, what;
        if (std::getline(fields, journey, '\t') && std::getline(fields, kind, '\t') && std::getline(fields, what))
            journeys[{kind, what}].insert(journey);
    }
    return journeys;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: revuda-journey-coverage FILE\n"
                     "  FILE is what the journeys wrote with REVUDA_COVERAGE=FILE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::filesystem::path shell = std::filesystem::path(REVUDA_SOURCE_DIR) / "Classes/Layers/Shell";
    const auto names = screenNames(textOf(shell / "LayerType.h"));
    const auto made = madeScreens(textOf(shell / "ScreenFactory.cpp"));
    const auto journeys = reached(in);

    std::vector<std::string> unreached;
    int screens = 0;
    std::cout << "screen type -> first journey that reaches it (of how many)\n";
    for (const auto& [number, name] : names) {
        if (!made.contains(name)) continue;
        ++screens;
        const std::string type = std::to_string(number) + " " + name;
        const auto found = journeys.find({"screen", std::to_string(number)});
        if (found == journeys.end()) {
            unreached.push_back(type);
            continue;
        }
        std::cout << "  " << type << " -> " << *found->second.begin() << " (" << found->second.size() << ")\n";
    }
    std::cout << "\npopup class -> first journey that reaches it (of how many)\n";
    for (const auto& [what, reachedBy] : journeys) {
        if (what.first == "popup")
            std::cout << "  " << what.second << " -> " << *reachedBy.begin() << " (" << reachedBy.size() << ")\n";
    }
    std::cout << "\n" << screens - unreached.size() << " of " << screens << " screen types reached; none reaches:\n";
    for (const std::string& type : unreached) std::cout << "  " << type << "\n";
    return 0;
}
