#pragma once

#include <string>

/// Which test user the developer chose, kept in the settings store. Each write is saved at once.
class DebugUserConfig {
public:
    static constexpr char kIndexKey[] = "debugUserIndex";
    /// The device id that the desktop takes instead of its own while it holds one.
    static constexpr char kUuidKey[] = "debugUserUUID";

    static DebugUserConfig* getInstance();

    int getDebugUserIndex() const;
    void setDebugUserIndex(int index);
    std::string getDebugUserUUID() const;
    void setDebugUserUUID(const std::string& uuid);
};
