// In the game the app says which scene popups show over; a test without the app shows them over the scene that its
// director runs, as the app does.
#include "BaseClasses/Popup.h"
#include "engine/scene/Director.h"

namespace {

const bool installed = [] {
    Popup::setSceneSource([] { return engine::Director::getInstance()->getRunningScene(); });
    return true;
}();

}  // namespace
