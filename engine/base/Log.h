#pragma once

#include <cstdarg>
#include <string>
#include <vector>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
std::string formatV(const char* pattern, std::va_list arguments);

/// A line of running commentary, written to standard error only in verbose mode.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
/// A fault: always written, and kept for `loggedErrors`.
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);
/// An assertion that logs an error and carries on. Returns `condition`.
bool verify(bool condition, const char* message);

void setVerbose(bool verbose);
bool isVerbose();

/// The most recent errors and failed assertions, oldest first. All logging is thread-safe.
std::vector<std::string> loggedErrors();
void clearLoggedErrors();

}  // namespace engine
