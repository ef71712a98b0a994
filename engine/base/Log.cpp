/*
 * Formats printf-style messages for standard error and keeps the latest errors in memory. The
 * variadic functions all hand their arguments to `formatV`; a mutex guards the kept errors, and
 * the verbose switch is atomic.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kErrorsKept = 100;

std::atomic<bool> verboseMode = false;
std::mutex errorsMutex;
std::vector<std::string> errors;

}  // namespace

std::string formatV(const char* pattern, std::va_list arguments) {
    // Measuring uses up an argument list, so it works on a copy and leaves `arguments` for the
    // real pass.
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    // Covers both a formatting error, which is negative, and an empty result.
    if (length <= 0) return {};

    std::string text(length, '\0');
    // The extra byte is the string's own terminator, which `vsnprintf` overwrites with the same
    // zero.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatV(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    // Checked first, so a quiet run does no formatting.
    if (!verboseMode) return;
    std::va_list arguments;
    va_start(arguments, pattern);
    std::fprintf(stderr, "%s\n", formatV(pattern, arguments).c_str());
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatV(pattern, arguments);
    va_end(arguments);
    std::fprintf(stderr, "error: %s\n", text.c_str());

    const std::lock_guard lock(errorsMutex);
    // The 101st error pushes out the oldest.
    if (errors.size() == kErrorsKept) errors.erase(errors.begin());
    errors.push_back(std::move(text));
}

bool verify(bool condition, const char* message) {
    if (!condition) logError("Assertion failed: %s", message);
    return condition;
}

void setVerbose(bool verbose) {
    verboseMode = verbose;
}

bool isVerbose() {
    return verboseMode;
}

std::vector<std::string> loggedErrors() {
    const std::lock_guard lock(errorsMutex);
    return errors;
}

void clearLoggedErrors() {
    const std::lock_guard lock(errorsMutex);
    errors.clear();
}

}  // namespace engine
