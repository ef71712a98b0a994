#pragma once

#include "UtilClasses/Prelude.h"

/// The game's logging. Commentary is written only in verbose mode; errors always are.
class Print {
public:
    [[gnu::format(printf, 1, 2)]] static void log(const char* pattern, ...);
    [[gnu::format(printf, 1, 2)]] static void error(const char* pattern, ...);
    static void size(Size size, const char* label);
};

/// These put the calling function's signature before the message.
#define LOG(pattern, ...)                                                                                     \
    do {                                                                                                      \
        if (engine::isVerbose()) Print::log("%s / " pattern, __PRETTY_FUNCTION__ __VA_OPT__(, ) __VA_ARGS__); \
    } while (false)
#define LOG_ERROR(pattern, ...) Print::error("%s / " pattern, __PRETTY_FUNCTION__ __VA_OPT__(, ) __VA_ARGS__)
