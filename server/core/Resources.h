#pragma once

#include <filesystem>

#include "server/core/Json.h"

namespace server {

/// The downloadable content: the builder's list of archives, handed out as the enciphered version file.
class Resources {
public:
    explicit Resources(const std::filesystem::path& folder);

    /// Makes the archives' addresses absolute, once the server knows its own.
    void setAddress(const std::string& address);
    /// Dates the last archive of a resource type as newer than before, as publishing an update would.
    void publishAgain(const std::string& type);

    const std::string& hash() const { return hash_; }
    std::string versionUrl() const { return address_ + "/resources/version.json"; }
    const std::string& versionFile() const { return versionFile_; }

private:
    void seal();

    Json archives_;
    std::string address_;
    std::string versionFile_;
    std::string hash_;
};

}  // namespace server
