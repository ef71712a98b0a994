#include "App/ShellConsole.h"

#include <algorithm>

#include "App/LayerCommon.h"
#include "App/SceneMain.h"
#include "App/ScreenFactory.h"
#include "BaseClasses/BasePopup.h"
#include "BaseClasses/EventControl.h"
#include "BaseClasses/KRTTableView.h"
#include "BaseClasses/Popup.h"
#include "engine/app/FrameMeter.h"
#include "engine/base/Json.h"
#include "engine/console/Console.h"
#include "engine/console/EngineCommands.h"
#include "engine/scene/Director.h"

using engine::Console;

namespace {

bool isPopup(engine::Node* node) {
    return dynamic_cast<Popup*>(node) || dynamic_cast<BasePopup*>(node);
}

/// The classes of the popups open over the scene, bottom first, so that a test can tell which it has reached.
VariantList popupClasses(const engine::Scene& scene) {
    VariantList classes;
    for (const auto& child : scene.getChildren()) {
        if (isPopup(child)) classes.push_back(engine::classOf(*child));
    }
    return classes;
}

/// Whether a list in view is still bringing its rows in: until they are in place, a tap meant for a row finds
/// nothing there, or whatever else shows its words.
bool hasListComingIn(const engine::Node& node) {
    if (!node.isVisible()) return false;
    if (const auto* list = dynamic_cast<const KRTTableView*>(&node); list && list->isEntering()) return true;
    return std::ranges::any_of(node.getChildren(), [](const auto& child) { return hasListComingIn(*child); });
}

/// A scene without screens, such as the developers' one.
VariantMap describeOtherScene(Variant dialog) {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return Console::error("no scene is running");
    return {
        {"screen", Variant()},
        {"stack", VariantList()},
        {"changing", false},
        {"popups", std::ranges::count_if(scene->getChildren(), isPopup)},
        {"popup_classes", popupClasses(*scene)},
        {"loading", false},
        {"touch", EventControl::touchEnabled && !EventControl::isTouching},
        {"dialog", std::move(dialog)},
    };
}

VariantMap describeState(Variant dialog) {
    const SceneMain* scene = SceneMain::getRunning();
    if (!scene) return describeOtherScene(std::move(dialog));
    VariantList stack;
    for (const BaseLayerMain* screen : scene->getLayersStack()) stack.push_back(screen->getLayerType());
    return {
        {"screen", stack.back()},
        {"stack", stack},
        {"changing", scene->isChanging() || (scene->getCommonLayer() && scene->getCommonLayer()->isMoving()) ||
                         hasListComingIn(*scene)},
        {"popups", std::ranges::count_if(scene->getChildren(), isPopup)},
        {"popup_classes", popupClasses(*scene)},
        {"loading", scene->hasLoadingOverlay()},
        {"touch", EventControl::touchEnabled && !EventControl::isTouching},
        {"dialog", std::move(dialog)},
    };
}

VariantMap openScreen(const std::string& line) {
    const auto type = static_cast<LayerType>(Variant(line).asInt());
    SceneMain* scene = SceneMain::getRunning();
    if (!scene || !ScreenFactory::has(type)) return Console::error("no such screen");

    Variant arguments = VariantMap();
    if (const auto space = line.find(' '); space != std::string::npos)
        arguments = engine::parseJson(line.substr(space)).value_or(Variant());
    if (!arguments.isMap()) return Console::error("the arguments must be a JSON object");
    scene->pushLayer(type, arguments.asMap());
    return Console::ok();
}

std::string nameOfPopup(const engine::Node& popup) {
    return "popup\t" + engine::classOf(popup);
}

std::string nameOfScreen(const BaseLayerMain& screen) {
    return "screen\t" + std::to_string(static_cast<int>(screen.getLayerType()));
}

/// What the frame meter counts a frame under: the popup on top, else the screen, else the scene.
std::string nameOfFrame() {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "";
    const auto& children = scene->getChildren();
    if (const auto popup = std::ranges::find_if(children.rbegin(), children.rend(), isPopup); popup != children.rend())
        return nameOfPopup(**popup);
    if (const SceneMain* main = SceneMain::getRunning(); main && main->getCurrentMainLayer())
        return nameOfScreen(*main->getCurrentMainLayer());
    return "scene\t" + engine::classOf(*scene);
}

/// What the frame built, by the names of `nameOfFrame`: the newest popup, else the screen in front, that was not on the
/// scene as the last frame ended; a screen is built while the popup over the last one closes.
std::string builtInFrame() {
    // Only compared, never followed: the nodes may be gone.
    static auto& lastSeen = *new std::vector<const engine::Node*>();
    std::vector<const engine::Node*> seen;
    const auto isNew = [&](const engine::Node* node) {
        seen.push_back(node);
        return std::ranges::find(lastSeen, node) == lastSeen.end();
    };
    std::string built;
    if (const SceneMain* main = SceneMain::getRunning(); main && main->getCurrentMainLayer()) {
        if (isNew(main->getCurrentMainLayer())) built = nameOfScreen(*main->getCurrentMainLayer());
    }
    if (const engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        for (const auto& child : scene->getChildren()) {
            if (isPopup(child) && isNew(child)) built = nameOfPopup(*child);
        }
    }
    lastSeen = std::move(seen);
    return built;
}

}  // namespace

void ShellConsole::install(std::function<Variant()> describeDialog) {
    Console::getInstance()->setCommand(
        "state", [describeDialog](const std::string&) { return describeState(describeDialog()); });
    Console::getInstance()->setCommand("open", openScreen);
    engine::FrameMeter::setNamer(nameOfFrame);
    engine::FrameMeter::setBuildNamer(builtInFrame);
}
