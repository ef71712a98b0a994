/*
 * Gathers the sightings of the `state` answers in a set while the journey runs and writes them out
 * when the object is destroyed, so a screen seen many times gives a single line.
 */
#include "tests/journeys/harness/Coverage.h"

#include <cstdlib>

#include "tests/journeys/harness/JourneyLines.h"

namespace journey {

void Coverage::see(const std::string& line, const nlohmann::json& answer) {
    // Noted ahead of the check below, so the answer to `debug` itself is already left out.
    if (line.starts_with("open ") || line.starts_with("debug")) opened_ = true;
    if (opened_ || line != "state" || !answer.contains("stack")) return;
    for (const nlohmann::json& screen : answer["stack"]) seen_.insert("screen\t" + screen.dump());
    for (const nlohmann::json& popup : answer.value("popup_classes", nlohmann::json::array()))
        seen_.insert("popup\t" + popup.get<std::string>());
}

Coverage::~Coverage() {
    const char* file = std::getenv("REVUDA_COVERAGE");
    const std::string journey = currentJourney();
    if (!file || journey.empty() || seen_.empty()) return;
    std::string lines;
    for (const std::string& item : seen_) lines += journey + "\t" + item + "\n";
    appendLines(file, lines);
}

}  // namespace journey
