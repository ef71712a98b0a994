/*
 * Reads and writes two separate settings, an index and a device id, through the shared settings
 * store. The single instance holds no copy of either, so a getter asks the store each time.
 * Nothing here ties the two together: a caller that changes the user has to set both.
 */
#include "Debug/DebugUserConfig.h"

#include "engine/base/Settings.h"

namespace {
constexpr char kNoUuid[] = "0";
}

DebugUserConfig* DebugUserConfig::getInstance() {
    static DebugUserConfig instance;
    return &instance;
}

int DebugUserConfig::getDebugUserIndex() const {
    return engine::Settings::getInstance()->getInt(kIndexKey, 0);
}

void DebugUserConfig::setDebugUserIndex(int index) {
    engine::Settings::getInstance()->set(kIndexKey, index);
    engine::Settings::getInstance()->flush();
}

std::string DebugUserConfig::getDebugUserUUID() const {
    // A key that was never written reads as "0", not as an empty string.
    return engine::Settings::getInstance()->getString(kUuidKey, kNoUuid);
}

void DebugUserConfig::setDebugUserUUID(const std::string& uuid) {
    engine::Settings::getInstance()->set(kUuidKey, uuid);
    engine::Settings::getInstance()->flush();
}
