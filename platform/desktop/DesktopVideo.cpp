#include "platform/desktop/DesktopVideo.h"

#include <dlfcn.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "platform/desktop/Look.h"
#include "platform/desktop/MovieView.h"

namespace platform {
namespace {

/// The module lies beside the program, and stays loaded: FFmpeg's libraries do not expect to be unloaded.
std::unique_ptr<MovieDecoder> openDecoder(const std::string& fullPath) {
    std::error_code ignored;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("librevuda-movie.so");
    void* module = dlopen(path.c_str(), RTLD_LAZY);
    void* entry = module ? dlsym(module, "openMovie") : nullptr;
    if (!entry) {
        engine::logError("The movie player cannot be loaded: %s", dlerror());
        return nullptr;
    }
    return std::unique_ptr<MovieDecoder>(reinterpret_cast<decltype(&openMovie)>(entry)(fullPath.c_str()));
}

}  // namespace

bool DesktopVideo::play(const std::string& path) {
    const std::string fullPath = engine::FileUtils::fullPathForFilename(path);
    if (fullPath.empty()) {
        engine::FileUtils::noteMissingFile(path);
        return false;
    }
    auto decoder = openDecoder(fullPath);
    if (!decoder) return false;
    look::present(engine::make<MovieView>(std::move(decoder)), look::Level::Movie);
    return true;
}

}  // namespace platform
