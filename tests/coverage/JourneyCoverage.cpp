// Prints which journey first reaches each screen type by taps, and which screen types none reaches, from the file
// that the journeys wrote with REVUDA_COVERAGE set. The screen types are the rows of the screen factory's table.

#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/coverage/ScreenTable.h"

namespace {

using coverage::textOf;

/// The classes of the game that derive, at any distance, from one of the popup bases.
std::set<std::string> popupClasses(const std::filesystem::path& sources) {
    std::map<std::string, std::set<std::string>> derived;
    const std::regex declaration(R"(class (\w+)(?: final)? : ([^{;]+)\{)");
    const std::regex base(R"(public (\w+))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".h") continue;
        const std::string text = textOf(entry.path());
        for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match) {
            const std::string bases = (*match)[2];
            for (std::sregex_iterator parent(bases.begin(), bases.end(), base); parent != end; ++parent)
                derived[(*parent)[1]].insert((*match)[1]);
        }
    }
    std::set<std::string> popups;
    std::vector<std::string> open{"Popup", "BasePopup"};
    while (!open.empty()) {
        const std::string next = open.back();
        open.pop_back();
        if (!popups.insert(next).second) continue;
        for (const std::string& child : derived[next]) open.push_back(child);
    }
    return popups;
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
    const std::filesystem::path classes = std::filesystem::path(REVUDA_SOURCE_DIR) / "Classes";
    const auto types = coverage::madeScreenTypes(classes);
    const auto journeys = reached(in);

    std::vector<std::string> unreached;
    int screens = 0;
    std::cout << "screen type -> first journey that reaches it (of how many)\n";
    for (const auto& [number, name] : types) {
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
    std::set<std::string> popups = popupClasses(classes);
    for (const auto& [what, reachedBy] : journeys) {
        if (what.first != "popup") continue;
        popups.erase(what.second);
        std::cout << "  " << what.second << " -> " << *reachedBy.begin() << " (" << reachedBy.size() << ")\n";
    }
    std::cout << "\n" << screens - unreached.size() << " of " << screens << " screen types reached; none reaches:\n";
    for (const std::string& type : unreached) std::cout << "  " << type << "\n";
    // The bases themselves, and popups that only ever open inside a screen rather than over the scene, stay listed.
    std::cout << "\npopup classes that no journey shows over the scene:\n";
    for (const std::string& popup : popups) std::cout << "  " << popup << "\n";
    return 0;
}
