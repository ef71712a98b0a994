/*
 * Keeps at most one decoder process waiting in next_ and gives it to the next movie. play finds
 * the file, takes the process, opens the file in it and passes it on to a view.
 */
#include "platform/desktop/DesktopVideo.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "platform/desktop/Look.h"
#include "platform/desktop/MovieProcess.h"
#include "platform/desktop/MovieView.h"

namespace platform {

DesktopVideo::DesktopVideo() = default;
// Defined here, where MovieProcess is complete, as the unique_ptr needs to delete it.
DesktopVideo::~DesktopVideo() = default;

void DesktopVideo::prepare() {
    if (next_) return;
    std::string error;
    next_ = MovieProcess::start(error);
    if (!next_) engine::logError("The movie player cannot be started: %s", error.c_str());
}

bool DesktopVideo::play(const std::string& path) {
    // On a denser screen, the movie made for it where there is one.
    const std::string dense =
        engine::FileUtils::findDensePicture(path, engine::Director::getInstance()->getPixelScale()).first;
    const std::string fullPath = dense.empty() ? engine::FileUtils::fullPathForFilename(path) : dense;
    if (fullPath.empty()) {
        engine::FileUtils::noteMissingFile(path);
        return false;
    }
    // Starts a process now if none was waiting. The move then empties next_, so a later prepare
    // starts another, and a process that fails to open its file is dropped.
    prepare();
    std::unique_ptr<MovieProcess> movie = std::move(next_);
    if (!movie || !movie->open(fullPath)) return false;
    look::present(engine::make<MovieView>(std::move(movie)), look::Level::Movie);
    return true;
}

}  // namespace platform
