#pragma once

#include <string>

namespace journey {

/// "Suite.Test" of the journey under way, or nothing outside one.
std::string currentJourney();
/// Adds the lines to the file at once, so that journeys running side by side keep their lines whole.
void appendLines(const char* file, const std::string& lines);

}  // namespace journey
