/*
 * Keeps the values in a map and saves them as whole-file JSON snapshots. A flush turns changed
 * values into the newest save under `mutex_`; `writeNewest` then copies that save and writes it
 * with only `writing_` held, so readers need not wait for the disk. Where both locks are held,
 * `writing_` is taken first; taking them the other way round could deadlock.
 */
#include "engine/base/Settings.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/BackgroundQueue.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// A crash at any moment leaves either the old file or the new one.
bool replaceFile(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Next to the target, so that the rename stays within one directory and swaps the file in a
    // single step.
    const std::string temporary = path.string() + ".new";
    std::ofstream file(temporary, std::ios::binary);
    file << text;
    file.close();
    // Checked after closing, since buffered text may fail to reach the file only then. The stream
    // also remembers a failed open or write, and the old file is still untouched here.
    if (!file) return false;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

Settings::Settings() = default;
Settings::~Settings() = default;

Settings* Settings::getInstance() {
    static Settings instance;
    return &instance;
}

void Settings::open(std::string path) {
    const std::lock_guard lock(mutex_);
    path_ = std::move(path);
    values_.clear();
    isDirty_ = false;

    std::error_code error;
    // No file yet, as on a first launch, is no error: the store just starts empty.
    if (!std::filesystem::is_regular_file(path_, error)) return;
    std::ifstream file(path_, std::ios::binary);
    const auto document = parseJson(std::string(std::istreambuf_iterator<char>(file), {}));
    if (document && document->isMap()) {
        values_ = document->asMap();
    } else {
        logError("The settings in %s are damaged; starting from the defaults", path_.c_str());
    }
}

bool Settings::has(std::string_view key) const {
    // A stored null reads as absent, here and in the getters, which then give their fallback.
    return !get(key, {}).isNull();
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback).asBool();
}

int Settings::getInt(std::string_view key, int fallback) const {
    return get(key, fallback).asInt();
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback).asFloat();
}

double Settings::getDouble(std::string_view key, double fallback) const {
    return get(key, fallback).asDouble();
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return get(key, fallback).asString();
}

void Settings::set(std::string_view key, Variant value) {
    const std::lock_guard lock(mutex_);
    Variant& stored = values_[std::string(key)];
    // Setting an equal value leaves the store unchanged, so it causes no save.
    if (stored == value) return;
    stored = std::move(value);
    isDirty_ = true;
}

void Settings::remove(std::string_view key) {
    const std::lock_guard lock(mutex_);
    if (values_.erase(std::string(key)) > 0) isDirty_ = true;
}

void Settings::flush() {
    {
        // Released before `writeNewest`, which locks `mutex_` itself; a std::mutex cannot be
        // locked twice by one thread.
        const std::lock_guard lock(mutex_);
        takeChanges();
    }
    // Called even if nothing has changed, since a save taken by `flushInTurn` may still be queued
    // or under way: this writes the first and waits for the second.
    writeNewest();
}

void Settings::flushInTurn() {
    const std::lock_guard lock(mutex_);
    if (!isDirty_ || path_.empty()) return;
    takeChanges();
    if (!writer_) writer_ = std::make_unique<BackgroundQueue>();
    writer_->add([this] { writeNewest(); });
}

void Settings::takeChanges() {
    if (!std::exchange(isDirty_, false) || path_.empty()) return;
    newest_ = {path_, writeJson(values_), newest_.version + 1};
}

void Settings::writeNewest() {
    const std::lock_guard writing(writing_);
    Save save;
    {
        const std::lock_guard lock(mutex_);
        // Several queued calls may find the same save. With versions 1 and 2 taken before the
        // writer runs, its first call writes 2, and the second sees 2 <= 2 and returns.
        if (newest_.version <= written_) return;
        save = newest_;
    }
    written_ = save.version;
    if (!replaceFile(save.path, save.text)) logError("Cannot save the settings to %s", save.path.c_str());
}

Variant Settings::get(std::string_view key, Variant fallback) const {
    const std::lock_guard lock(mutex_);
    const Variant& value = getValue(values_, key);
    // Returned by value, so the copy is made under the lock; another thread may change the map
    // right after.
    return value.isNull() ? fallback : value;
}

}  // namespace engine
