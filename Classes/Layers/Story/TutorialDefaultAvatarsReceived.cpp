/*
 * Shows the received clothes on a panel that slides in, and completes the scene's mission when its
 * button is tapped. Creation fills the layout with pictures from a bundled JSON list and starts
 * the slide. A tap sends the mission with some status requests in one batch, success shrinks the
 * panel away, and only then is the story told to go on. The button's enabled state guards this
 * order, so that one tap leads to one batch.
 */
#include "Layers/Story/TutorialDefaultAvatarsReceived.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "Layers/Story/LayerStoryV2.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Story/StoryAPIModel.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/NodeUtils.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/story/player.h"
#include "layouts/tutorial/prologue.h"

namespace act = engine::act;

namespace {

using Layout = popups::tutorial::DefaultAvatarsReceived;
using Slide = layout::story::AvatarsReceivedSlide;
constexpr float kSlideSeconds = 0.5f;
constexpr float kCloseSeconds = 0.3f;

/// A thumbnail and a frame for each item that is known.
VariantList picturesOf(const VariantList& items) {
    VariantList pictures;
    for (const Variant& entry : items) {
        // Items the database does not know add nothing, so the later ones move up: three items
        // with the second unknown give four pictures, those of the first and third.
        const AvatarItemModel* item = AvatarItemDBHelper::getAvatarItem(getInt(entry.asMap(), "item_id"));
        if (!item) continue;
        pictures.emplace_back(item->getThumbnailImagePath());
        pictures.emplace_back(item->getFrameImagePath());
    }
    return pictures;
}

}  // namespace

TutorialDefaultAvatarsReceived* TutorialDefaultAvatarsReceived::create(int missionId) {
    return engine::makeWith<TutorialDefaultAvatarsReceived>(&TutorialDefaultAvatarsReceived::initWithMission,
                                                            missionId);
}

bool TutorialDefaultAvatarsReceived::initWithMission(int missionId) {
    missionId_ = missionId;
    const VariantMap received = JsonUtils::getMapFromFilePath("tutorial/json/avatar_received.json");
    // Must come before the layout is built, which takes the pictures as its placeholders in the
    // order of the list.
    const VariantMap options = withPlaceholders(picturesOf(getList(received, "items")));
    if (!UIGenerator::init(Layout::kPath, options, false)) return false;
    button_ = findByTag<KRTButton>(this, Layout::kOk);
    if (!button_) return false;
    onTap(button_, [this] { completeMission(); });
    // Stays off until the slide has ended, when the sequence below turns it on.
    button_->setIsEnabled(false);

    for (const int spot : {Layout::kLeftGlitter, Layout::kRightGlitter}) {
        putInPlace(this, spot,
                   ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Glitter));
    }
    // Puts the panel at the slide's starting spot before the action runs, as the move starts from
    // wherever the panel is.
    arrange(Slide::kPath, {{Slide::kStart, this}});
    const Vec2 rest = spotRect(Slide::kPath, Slide::kRest, {}).origin;
    runAction(act::sequence({act::moveTo(kSlideSeconds, rest), act::call([this] { button_->setIsEnabled(true); })}));
    return true;
}

LayerStoryV2* TutorialDefaultAvatarsReceived::getLayerStory() const {
    return story_;
}

void TutorialDefaultAvatarsReceived::setLayerStory(LayerStoryV2* story) {
    story_ = story;
}

// The mission's own requests come first in the list and the avatar, status and tutorial progress
// requests are appended behind them.
void TutorialDefaultAvatarsReceived::completeMission() {
    VariantList requests = StoryAPIModel::generateCompleteMissionData(missionId_);
    Request::append(requests, {action::kAvatar, action::kStatus, action::kGetTutorialProgress});
    // Keeps a second tap from sending the mission twice. It comes back on only if the batch is
    // cancelled, since success closes the panel.
    button_->setIsEnabled(false);
    sendBatch(this, std::move(requests),
              {.done = [this] { close(); }, .cancelled = [this] { button_->setIsEnabled(true); }});
}

void TutorialDefaultAvatarsReceived::close() {
    // Scaling works about the anchor point, so this makes the panel shrink into its middle.
    NodeUtils::convertAnchorPointToCenter(this);
    // Without it the fade would touch only the panel itself and leave its children opaque.
    setCascadeOpacityEnabled(true);
    const auto finish = [this] {
        // Read before the panel is removed, because removal may destroy the panel and its members
        // with it. The story is held weakly and may be gone by now, in which case nobody is told.
        LayerStoryV2* story = getLayerStory();
        removeFromParent();
        if (story) story->missionFinished();
    };
    runAction(
        act::sequence({act::spawn({act::scaleTo(kCloseSeconds, 0), act::fadeOut(kCloseSeconds)}), act::call(finish)}));
}
