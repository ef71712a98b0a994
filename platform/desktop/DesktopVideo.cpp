#include "platform/desktop/DesktopVideo.h"

#include <dlfcn.h>

#include <filesystem>

#include "engine/base/BackgroundQueue.h"
#include "engine/base/Log.h"
#include "platform/desktop/Look.h"
#include "platform/desktop/MovieView.h"

namespace platform {

DesktopVideo::DesktopVideo() = default;
DesktopVideo::~DesktopVideo() = default;

void DesktopVideo::prepare() {
    if (player_.valid()) return;
    auto loaded = std::make_shared<std::promise<Player>>();
    player_ = loaded->get_future().share();
    loader_ = std::make_unique<engine::BackgroundQueue>();
    // The module lies beside the program, and stays loaded: FFmpeg's libraries do not expect to be unloaded.
    loader_->add([loaded] {
        std::error_code ignored;
        const auto path =
            std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("librevuda-movie.so");
        void* module = dlopen(path.c_str(), RTLD_LAZY);
        void* open = module ? dlsym(module, "openMovie") : nullptr;
        const char* error = open ? nullptr : dlerror();
        loaded->set_value({open, error ? error : ""});
    });
}

bool DesktopVideo::play(const std::string& path) {
    const std::string fullPath = engine::FileUtils::fullPathForFilename(path);
    if (fullPath.empty()) {
        engine::FileUtils::noteMissingFile(path);
        return false;
    }
    prepare();
    const Player& player = player_.get();
    if (!player.open) {
        engine::logError("The movie player cannot be loaded: %s", player.error.c_str());
        return false;
    }
    std::unique_ptr<MovieDecoder> decoder(reinterpret_cast<decltype(&openMovie)>(player.open)(fullPath.c_str()));
    if (!decoder) return false;
    look::present(engine::make<MovieView>(std::move(decoder)), look::Level::Movie);
    return true;
}

}  // namespace platform
