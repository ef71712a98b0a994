/*
 * Gives the screens of a scenario event their common ground: the event's models, its background,
 * the text for its period, and helpers that fit layouts and frames to the screen. The event id
 * from the arguments selects the models, and initWithArguments must have succeeded before the
 * title labels or frames are requested, as these read commonModel. The screen's height decides
 * between two arrangements: tall screens get frames and centred layouts, while shorter ones get no
 * frames and may have a layout shrunk to stay above the navigation.
 */
#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventWordingModelManager.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/event/event.h"

namespace {

using DateFormat = CommonUtility::DateFormat;
/// Below this much time left, the epilogue shop counts down.
constexpr int kCountdownSeconds = 2 * 24 * 60 * 60;
/// The height from which the event's frame has room above and below the screen.
constexpr float kTallScreen = 1136;
constexpr int kPeriodFontSize = 26;
using AboveNavigation = layout::scenario_event::AboveNavigation;

}  // namespace

BaseLayerScenarioEvent::~BaseLayerScenarioEvent() = default;

bool BaseLayerScenarioEvent::initWithArguments(VariantMap arguments, Navigator* scene) {
    // Read first, because the arguments are moved into the base class on the next line.
    scenarioEventID = getInt(arguments, "scenario_event_id");
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    commonModel = ScenarioEventCommonModelManager::getScenarioEventCommonModelByScenarioEventID(scenarioEventID);
    wordingModel = ScenarioEventWordingModelManager::getScenarioEventWordingModelByScenarioEventID(scenarioEventID);
    eventUserModel =
        ScenarioEventModelManager::getInstance()->getScenarioEventUserModelManager()->getScenarioEventUserModel();
    setBackground(commonModel->getBackground());
    return true;
}

// Works from the arguments alone, without a screen, and returns nothing for an unknown event. The
// background comes first, followed by whatever `more` adds; `more` may be left empty.
std::vector<std::string> BaseLayerScenarioEvent::picturesAtOpen(
    const VariantMap& arguments, const std::function<std::vector<std::string>(const ScenarioEventCommonModel&)>& more) {
    const auto event = ScenarioEventCommonModelManager::getScenarioEventCommonModelByScenarioEventID(
        getInt(arguments, "scenario_event_id"));
    if (!event) return {};
    std::vector<std::string> paths{event->getBackground()};
    if (more) std::ranges::move(more(*event), std::back_inserter(paths));
    return paths;
}

// An end of 0 means that the event has no end date, and the period is then left open. The
// countdown belongs to the epilogue shop alone and starts below 172800 seconds: with 172799 left
// it shows the remaining time, with exactly 172800 still the dates.
std::string BaseLayerScenarioEvent::periodText(LayerType screen, const ScenarioEventCommonModel& event, int now) {
    const int end = event.getEnd();
    // Without the check for 0, an event with no end would give a negative difference and show a
    // countdown of zero.
    if (screen == LayerType::ScenarioEventEpilogueShop && end != 0 && end - now < kCountdownSeconds) {
        // After the end the difference is negative, so it is held at 0.
        return "終了まで:残り" + CommonUtility::convertTimeFromInt(std::max(0, end - now));
    }
    const std::string start = CommonUtility::getDateFromTimestamp(event.getStart(), DateFormat::MonthDay);
    if (end == 0) return "開催期間: " + start + " 〜";
    return "開催期間: " + start + " 〜 " + CommonUtility::getDateFromTimestamp(end, DateFormat::MonthDayTime);
}

BaseLabel* BaseLayerScenarioEvent::getTitleLabel() const {
    // The text is composed once from the current server time, so a countdown shows what was left
    // when the label was made.
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(kPeriodFontSize, FontUtils::FontType::Bold),
                                           periodText(getLayerType(), *commonModel, serverTime()),
                                           engine::TextHAlignment::Center);
    if (label) label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::LightBrown));
    return label;
}

BaseLabel* BaseLayerScenarioEvent::getTitleLabelOverScene() const {
    BaseLabel* label = getTitleLabel();
    // Over the ballroom's curtains and chandeliers the period reads only with a light rim.
    if (label) label->enableOutline(FontUtils::getFontColor(FontUtils::FontColor::White), 2);
    return label;
}

engine::Node* BaseLayerScenarioEvent::addCentredLayout(const std::string& path, VariantList placeholders) {
    auto* layout = UIGenerator::create(path, withPlaceholders(std::move(placeholders)));
    if (!layout) return nullptr;
    // Centred across the content area but over the full height of the layer, which
    // addLayoutAboveNavigation then corrects on short screens.
    return place(this, layout, {getContentRect().size.width / 2, getLayerSize().height / 2});
}

// On a screen without frames, fits the layout between the foot spot and the top of the layer, and
// only ever shrinks it. With a height of 960, a foot at 110 and a layout 1000 high, the scale is
// 850 / 1000 = 0.85 and the centre lies at 110 + 425 = 535, so the top edge meets 960. A layout
// 700 high keeps its size and stands on the foot, with its centre at 460.
engine::Node* BaseLayerScenarioEvent::addLayoutAboveNavigation(const std::string& path, VariantList placeholders) {
    engine::Node* layout = addCentredLayout(path, std::move(placeholders));
    const float height = getLayerSize().height;
    if (!layout || hasFrames()) return layout;
    const float bottom = spotRect(AboveNavigation::kPath, AboveNavigation::kFoot, getContentRect()).minY();
    const float designHeight = layout->getContentSize().height;
    const float scale = std::min(1.0f, (height - bottom) / designHeight);
    layout->setScale(scale);
    layout->setPositionY(bottom + designHeight * scale / 2);
    return layout;
}

// Both addFrames and addLayoutAboveNavigation ask here, so a layout is moved off the centre only
// where no frames are drawn.
bool BaseLayerScenarioEvent::hasFrames() const {
    return getLayerSize().height >= kTallScreen;
}

void BaseLayerScenarioEvent::addFrames() {
    if (!hasFrames()) return;
    const Rect& content = getContentRect();
    const float middle = content.size.width / 2;
    // Each frame is placed on its own, the upper one hanging from the top edge of the content and
    // the lower one standing on its bottom edge. If one picture can't be created, the other still
    // appears.
    if (auto* top = BaseSprite::create(commonModel->getFrameTop()))
        place(this, top, {middle, content.maxY()}, anchor::kTop);
    if (auto* bottom = BaseSprite::create(commonModel->getFrameBottom())) {
        place(this, bottom, {middle, content.minY()}, anchor::kBottom);
    }
}
