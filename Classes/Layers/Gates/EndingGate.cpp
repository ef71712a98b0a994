/*
 * Gives the ending screens a narrator with one balloon at a time, and the popups for presents,
 * rewards and a new love. `initEnding` comes first, then `addNarrator`, because `say` measures the
 * narrator to place its balloon and `offer` measures that balloon to place its button. All popups
 * go through one manager, whose button callback is set shortly before each use that needs one.
 */
#include "Layers/Gates/EndingGate.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Gates/GateParts.h"
#include "Layers/Shared/Partner.h"
#include "Models/Item/BaseItemModel.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/Story/InitStoryModel.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/CommonFrame.h"
#include "UtilClasses/Display.h"
#include "engine/base/Log.h"

using engine::Node;

namespace {

using Spots = layout::gates::EndingSpots;
using namespace layout::gates;
// Every balloon's arrow, which `say` moves for the full partner, has one tag.
static_assert(BalloonGiveUp::kArrow == BalloonSecret::kArrow && BalloonGiveUp::kArrow == BalloonNewLove::kArrow);

// For character 3 the full picture ends in "minichara_3.png" and the other in
// "minichara_upper_3.png".
std::string narratorPicture(bool full) {
    return engine::format("chara/thumbnail/minichara/character_minichara_%s%d.png", full ? "" : "upper_",
                          gate::user()->getCharaId());
}

}  // namespace

bool EndingGate::initEnding(VariantMap arguments, Navigator* scene) {
    if (!initGate(std::move(arguments), scene, kCommonFrame)) return false;
    gate::addPicture(this, kCommonBackground, getContentRect().center());
    if (isTall()) addBorders();
    return true;
}

Node* EndingGate::addTitlePlate(const std::string& routeName, Vec2 position, Vec2 anchorPoint) {
    return gate::addLayout(this, layout::gates::EndingTitle::kPath, {getPartnerName(), routeName}, position,
                           anchorPoint);
}

bool EndingGate::hasFullNarrator(float contentHeight) {
    constexpr float kFullNarratorHeight = 898;
    // The limit itself still gets the upper picture: 898 gives false, 899 gives true.
    return contentHeight > kFullNarratorHeight;
}

bool EndingGate::hasFullNarrator() const {
    return hasFullNarrator(getContentRect().size.height);
}

std::vector<std::string> EndingGate::picturesAtOpen() {
    // An ending opens under the status area and over the navigation.
    const float height = Display::_appVisibleSize.height - CommonFrame::kStatusHeight - CommonFrame::kNavigationHeight;
    // There is no screen to measure yet, so the height comes from the display. It has to agree
    // with the content height that `addNarrator` uses, or the picture decoded early would not be
    // the one shown.
    return {narratorPicture(hasFullNarrator(height))};
}

void EndingGate::addNarrator() {
    narrator_ = gate::addPicture(this, narratorPicture(hasFullNarrator()), {});
    arrange(Spots::kPath, {{Spots::kNarrator, narrator_.get()}}, getContentRect());
}

Node* EndingGate::say(const std::string& layout, VariantList placeholders) {
    if (balloon_) balloon_->removeFromParent();
    balloon_ = gate::addLayout(this, layout, std::move(placeholders), {});
    // The spot is counted from the narrator's box, so the narrator must exist and have been
    // arranged by now.
    arrange(Spots::kPath, {{Spots::kBalloon, balloon_.get()}}, narrator_->getBoundingBox());
    // The full narrator needs the arrow at another spot. A layout without an arrow stays as it was
    // built.
    if (Node* arrow = findByTag(balloon_, BalloonGiveUp::kArrow); arrow && hasFullNarrator())
        arrange(Spots::kPath, {{Spots::kFullArrow, arrow}});
    return balloon_;
}

void EndingGate::offer(const std::string& layout, const std::string& text, const std::string& button,
                       std::function<void()> action) {
    const Rect balloon = say(layout, {text})->getBoundingBox();
    const Rect& content = getContentRect();
    Node* offered = gate::addButton(this, button, {}, anchor::kRight, std::move(action));
    // The frame is a band as wide as the content and as high as the balloon, so the button follows
    // the balloon's height while keeping to the screen's width.
    arrange(Spots::kPath, {{Spots::kOffer, offered}},
            {content.minX(), balloon.minY(), content.size.width, balloon.size.height});
}

void EndingGate::offerNewLove() {
    const RefList<BaseItemModel> items = InitStoryModel::getItemFromTicket(stores::story()->getInitStoryItemVector());
    // A missing item gives an empty name instead of an index past the end. Items after the second
    // are not mentioned.
    const auto name = [&](std::size_t index) { return index < items.size() ? items[index]->getName() : std::string(); };
    offer(layout::gates::BalloonNewLove::kPath,
          engine::format("今新しい恋を始めると\n%sと\n%s\nがもらえるらしいぞ", name(0).c_str(), name(1).c_str()),
          "story/root_end/story_root_end_button_new_story.png", [this] { prepareNewLove()->showInitStoryPopup(true); });
}

MissionPopupManager* EndingGate::prepareNewLove() {
    // Done at the tap and not when the offer is built, because `showPresents` sets a callback of
    // its own on the same manager.
    missionPopups_->setBtnCallback([this] { replaceLayer(LayerType::CharacterList); });
    return missionPopups_;
}

void EndingGate::showPresents(std::function<void()> next) {
    // Returns before the callback is touched. A caller whose flow goes on in `next` must therefore
    // handle the case without presents itself.
    if (stores::story()->getCharacterPresents().empty()) return;
    missionPopups_->setBtnCallback(std::move(next));
    missionPopups_->getMultiplePresentByCharacter(stores::story()->getCharacterPresents());
}

void EndingGate::showRewards() {
    missionPopups_->prepareShowTickEndPopups(stores::story()->getTicketEndModel()->getTickEndPopupValueMap());
}
