#pragma once

#include <filesystem>

namespace test {

/// The build folder that this program was built in: it has bin/, content/assets and content/server.
std::filesystem::path buildFolder();

/// A fresh folder that is removed, with everything in it, when this object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace test
