#pragma once

#include <string>

/// Tells which other apps the device has.
class Platform {
public:
    /// `appName` is "LINE", "Twitter" or a package name.
    static bool isAppInstalled(const std::string& appName);
};
