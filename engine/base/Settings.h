#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/base/Variant.h"

namespace engine {

/// The key-value store that outlasts a launch: one JSON file, replaced atomically. Thread-safe.
class Settings {
public:
    static Settings* getInstance();

    /// Drops the values held and reads `path`, where they are saved from now on. With no path they stay in memory.
    void open(std::string path);

    bool has(std::string_view key) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void set(std::string_view key, Variant value);
    void remove(std::string_view key);
    /// Saves the file if anything has changed. The application also does so after every frame.
    void flush();

private:
    Variant get(std::string_view key, Variant fallback) const;

    mutable std::mutex mutex_;
    std::string path_;
    VariantMap values_;
    bool isDirty_ = false;
};

}  // namespace engine
