/*
 * Formats a message with its arguments, cuts it to a fixed length and hands it to the engine's
 * log.
 */
#include "UtilClasses/Print.h"

namespace {

constexpr int kLongestMessage = 65532;

}  // namespace

void Print::log(const char* pattern, ...) {
    if (!engine::isVerbose()) return;
    std::va_list arguments;
    va_start(arguments, pattern);
    // The finished text goes in as an argument, so a percent sign inside it is not read as a
    // pattern.
    engine::log("RevudaVezoru: %.*s", kLongestMessage, engine::formatV(pattern, arguments).c_str());
    va_end(arguments);
}

void Print::error(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    engine::logError("%.*s", kLongestMessage, engine::formatV(pattern, arguments).c_str());
    va_end(arguments);
}

void Print::size(Size size, const char* label) {
    // `LOG` names this function, not its caller, so `label` has to tell the sizes apart.
    LOG("%s: width = %f, height = %f", label, size.width, size.height);
}
