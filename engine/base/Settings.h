#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/base/Variant.h"

namespace engine {

class BackgroundQueue;

/// The key-value store that outlasts a launch: one JSON file, replaced atomically. Thread-safe.
class Settings {
public:
    static Settings* getInstance();
    Settings();
    ~Settings();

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
    /// Saves the file if anything has changed, and waits for a save that `flushInTurn` began.
    void flush();
    /// Saves the file on a thread of its own if anything has changed, as the application does after every frame:
    /// replacing a file can take a millisecond or two of the system's time. A later save never loses to an earlier.
    void flushInTurn();

private:
    /// A state of the file to write: the newest that any flush has taken.
    struct Save {
        std::string path;
        std::string text;
        std::uint64_t version = 0;
    };

    Variant get(std::string_view key, Variant fallback) const;
    /// Takes the values into the newest save if they have changed since; under `mutex_`.
    void takeChanges();
    /// Writes the newest save unless it, or a newer one, is on disk already.
    void writeNewest();

    mutable std::mutex mutex_;
    std::string path_;
    VariantMap values_;
    bool isDirty_ = false;
    Save newest_;
    /// Held while a save is written, so that saves reach the disk in order.
    std::mutex writing_;
    std::uint64_t written_ = 0;
    /// Last, so that its thread ends before what it writes from goes.
    std::unique_ptr<BackgroundQueue> writer_;
};

}  // namespace engine
