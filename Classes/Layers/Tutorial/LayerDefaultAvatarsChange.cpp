/*
 * Lets the player dress the avatar from a few tabs of items and saves the result as the completion
 * of a tutorial mission. The arguments bring the partner's picture, the tabs and the mission id.
 * Each choice is applied to a room avatar and a garden avatar, and the room one is what is shown,
 * marked on the thumbnails and sent. The avatars have to exist before the panel, which is placed
 * below the room and already puts items on while its pages are built. Saving runs from the
 * confirmation popup through a short delay to one batch, whose answer leads back into the story.
 */
#include "Layers/Tutorial/LayerDefaultAvatarsChange.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/ButtonToggle.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/Popup.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/ModelManager.h"
#include "Models/Story/StoryAPIModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/actions/Actions.h"
#include "layouts/dressup/dressup.h"

namespace act = engine::act;
using namespace avatar_parts;
using engine::Node;
using Side = AvatarLayer::AvatarLayerType;

namespace {

using Page = layout::tutorial::MakeupPage;
using Panel = layout::tutorial::MakeupPanel;
using Room = layout::tutorial::MakeupRoom;
using Balloon = layout::tutorial::MakeupBalloon;
using Frames = layout::tutorial::MakeupFrames;

// The name is the part of the picture path that differs between tabs; the spot is the button's tag
// in the panel's layout.
struct TabButton {
    const char* name;
    int spot;
};
// The position in this array is also the page number, the button's tag and the index into the
// "tabs" argument, so reordering it changes which items each button leads to.
constexpr TabButton kTabButtons[] = {{"brow", Panel::kBrow}, {"eye", Panel::kEye}, {"hiar", Panel::kHair}};
constexpr int kItemsPerTab = 3;
// The frames are added only above this much spare height: 160 leaves them out, 161 brings them in.
constexpr int kSlackForFrames = 160;
constexpr Size kPageSize = Page::kSize;
constexpr int kPartnerZOrder = 1000;
constexpr int kMainStoryKey = 2;
constexpr float kBalloonSeconds = 0.7f;

/// Where a spot of the layout lies in a frame of that size from the origin.
Vec2 spotIn(const char* path, int tag, Size frame) {
    return spotRect(path, tag, {{}, frame}).origin;
}

}  // namespace

LayerDefaultAvatarsChange* LayerDefaultAvatarsChange::createWithArguments(const VariantMap& arguments,
                                                                          Navigator* scene) {
    return engine::makeWith<LayerDefaultAvatarsChange>(&LayerDefaultAvatarsChange::initWithArguments, arguments, scene);
}

bool LayerDefaultAvatarsChange::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    // The height left over is split evenly above the avatar and below the panel. With a slack of
    // 100 the room starts 50 below the top edge, and the panel, which hangs directly under the
    // room, ends 50 above the bottom.
    const float slack = getLayerSize().height - AvatarLayer::kHeight - panelSize().height;
    addAvatars(getLayerSize().height - slack / 2);
    addPanel();
    if (slack > kSlackForFrames) {
        const Rect& area = getContentRect();
        addPicture(this, "common/background/common_background_frame_top.png", anchor::kTop,
                   spotRect(Frames::kPath, Frames::kTop, area).origin);
        addPicture(this, "common/background/common_background_frame_bottom.png", anchor::kBottom,
                   spotRect(Frames::kPath, Frames::kBottom, area).origin);
    }
    return true;
}

// Only the room avatar is added to the screen. The garden one is kept to receive the same choices.
void LayerDefaultAvatarsChange::addAvatars(float top) {
    garden_ = AvatarLayer::createWithType(Side::Garden, true);
    room_ = AvatarLayer::createWithType(Side::Room, true);
    room_->setAnchorPoint(anchor::kTopLeft);
    room_->setPosition(0, top);
    addChild(room_, 0);
    const Size room(AvatarLayer::kWidth, AvatarLayer::kHeight);
    // The high z-order keeps the partner in front of the avatar's parts, with the label one step
    // higher still. The partner's node later carries the speech balloon as its child.
    partner_ = addPicture(room_, "tutorial/" + getString(getArguments(), "prince_avatar"), anchor::kBottomLeft,
                          spotIn(Room::kPath, Room::kPartner, room), kPartnerZOrder);
    addPicture(room_, "story/tutorial/story_tutorial_label_makeup.png", anchor::kTop,
               spotIn(Room::kPath, Room::kLabel, room), kPartnerZOrder + 1);
}

Size LayerDefaultAvatarsChange::panelSize() const {
    return spotRect(Panel::kPath, Panel::kPanel, {{}, getLayerSize()}).size;
}

// Needs room_ in place, because the panel is positioned from the room's lower edge.
void LayerDefaultAvatarsChange::addPanel() {
    Node* panel = Node::create();
    panel->setPosition(0, room_->getBoundingBox().minY() - panelSize().height);
    addChild(panel, 0);

    const VariantList& tabs = getList(getArguments(), "tabs");
    Children pages;
    for (int i = 0; i < std::ssize(kTabButtons); ++i) {
        addTabButton(panel, i);
        // Every button gets a page, an empty one if the arguments hold fewer tabs, so that page
        // numbers and buttons stay in step. Tabs beyond the buttons are ignored.
        pages.emplace_back(makePage(i < std::ssize(tabs) ? tabs[i].asMap() : VariantMap()));
    }
    updateTabButtons(0);

    const Size size = panelSize();
    const Rect pagesRect = spotRect(Panel::kPath, Panel::kPages, {{}, size});
    pageView_ = CustomPageView::create(pagesRect.size, kPageSize, pages, 0);
    pageView_->setWillRotate(false);
    pageView_->setIsShowDot(false);
    pageView_->setPosition(pagesRect.origin);
    // Keeps the buttons right when the player changes the page without tapping one of them.
    pageView_->setDidChangePageCallback([this](long page) { updateTabButtons(static_cast<int>(page)); });
    panel->addChild(pageView_);
    addButton(panel, kSaveButtonImage, anchor::kMiddle, spotIn(Panel::kPath, Panel::kSave, size),
              [this] { avatarChangeFinished(); });
}

void LayerDefaultAvatarsChange::addTabButton(Node* panel, int index) {
    const char* name = kTabButtons[index].name;
    auto* button = ButtonToggle::create(engine::format("story/tutorial/story_tutorial_button_%s_off.png", name),
                                        engine::format("story/tutorial/story_tutorial_button_%s_on.png", name), "",
                                        false, 0, SEButtonTypeManager::SEButtonType::OK);
    // updateTabButtons compares this tag with the current page to find the button to light.
    button->setTag(index);
    onTap(button, [this, index] { switchTab(index); });
    panel->addChild(button);
    arrange(Panel::kPath, {{kTabButtons[index].spot, button}}, {{}, panelSize()});
    tabButtons_.push_back(button);
}

// Builds one tab's page and, as a side effect, dresses both avatars with the first item it can
// place.
Node* LayerDefaultAvatarsChange::makePage(const VariantMap& tab) {
    Node* page = UIGenerator::create(Page::kPath, withPlaceholders({getString(tab, "description")}));
    page->setAnchorPoint(anchor::kMiddle);
    int place = 0;
    for (const Variant& entry : getList(tab, "items")) {
        const int itemId = getInt(entry.asMap(), "item_id");
        const AvatarItemModel* item = AvatarItemDBHelper::getAvatarItem(itemId);
        // An item missing from the table uses up no place, so the next one moves up into it. Once
        // three are placed, the rest are passed over.
        if (!item || place == kItemsPerTab) continue;
        Node* thumbnail = thumbnails_.emplace_back(makeThumbnail(item, 0.8f));
        const float width = thumbnail->getBoundingBox().size.width;
        // Equal gaps at both edges and between the thumbnails, measured with any scaling included.
        // On a page 300 wide with thumbnails of 80, the gap is (300 - 240) / 4 = 15 and they start
        // at 15, 110 and 205. The divisor assumes a full tab, so fewer items stay aligned to the
        // left.
        const float gap = (kPageSize.width - kItemsPerTab * width) / (kItemsPerTab + 1);
        thumbnail->setAnchorPoint(anchor::kBottomLeft);
        thumbnail->setPosition(gap + place * (gap + width), spotIn(Panel::kPath, Panel::kChoices, kPageSize).y);
        onTap(thumbnail, [this, itemId] { thumbnailClicked(itemId); });
        page->addChild(thumbnail);
        // The increment has to happen for each placed item, while only the first is put on. This
        // gives the avatar a starting choice from each tab that has one.
        if (place++ == 0) thumbnailClicked(itemId);
    }
    return page;
}

// The buttons are updated here as well as by the page callback, so the highlight does not depend
// on the scrolling.
void LayerDefaultAvatarsChange::switchTab(int index) {
    pageView_->getPageView()->scrollToPage(index);
    SoundManager::getInstance()->playEffect(sound::kTab);
    updateTabButtons(index);
}

void LayerDefaultAvatarsChange::updateTabButtons(int index) {
    for (ButtonToggle* button : tabButtons_) setToggled(button, button->getTag() == index);
}

// The avatars change first, since the marks are read back from the room avatar. All thumbnails are
// marked anew, because putting one item on can take another off. The lookup relies on each
// thumbnail's tag being its item id.
void LayerDefaultAvatarsChange::thumbnailClicked(int itemId) {
    room_->avatarItemClicked(itemId);
    garden_->avatarItemClicked(itemId);
    for (Node* thumbnail : thumbnails_) setWornMark(thumbnail, room_->isInUse(thumbnail->getTag()));
}

// What the partner says.

void LayerDefaultAvatarsChange::didAppear() {
    scheduleOnce("opening", 0.2f, [this](float) { showPopupAvatarsChanged(); });
}

// The balloon waits for the popup to close. It needs 0.7 seconds to drop in and is sent away after
// 1.7, which leaves about a second to read it.
void LayerDefaultAvatarsChange::showPopupAvatarsChanged() {
    using Layout = popups::tutorial::DefaultAvatarsChanged;
    Popup* popup = Popup::open(Layout::kPath);
    popup->hideCloseButton();
    popup->closeOnTap(Layout::kStart);
    popup->onClosed(this, [this] {
        showSpeechBalloon("メイクアップ\nしてみろよ");
        scheduleOnce("balloon", 1.7f, [this](float) { hideSpeechBalloon(); });
    });
}

void LayerDefaultAvatarsChange::showSpeechBalloon(const std::string& text) {
    // Cancels the hiding planned for the opening balloon. Otherwise a quick tap on save would have
    // that timer take away the new balloon.
    unschedule("balloon");
    // Clears a balloon that is still showing or fading, so the partner has one at most.
    partner_->removeAllChildren();
    Node* balloon = addPicture(partner_, "tutorial/avatar_change/speech_balloon.png", anchor::kBottomLeft,
                               spotIn(Balloon::kPath, Balloon::kFrom, partner_->getContentSize()));
    UIGenerator::addByJSON(balloon, layout::tutorial::MakeupSpeech::kPath, withPlaceholders({text}));
    // Lets the text fade together with the balloon's picture; its own opacity would otherwise stay
    // full.
    balloon->setCascadeOpacityEnabled(true);
    balloon->setOpacity(0);
    const Vec2 dropped = spotIn(Balloon::kPath, Balloon::kTo, partner_->getContentSize());
    balloon->runAction(act::spawn({act::moveTo(kBalloonSeconds, dropped), act::fadeIn(kBalloonSeconds)}));
}

// Sends the balloon back to where it came from. The running actions are stopped first, so a
// balloon caught while dropping is not pulled both ways. It removes itself only at the end of the
// fade, which leaves the list of children untouched during this loop.
void LayerDefaultAvatarsChange::hideSpeechBalloon() {
    for (Node* balloon : partner_->getChildren()) {
        balloon->stopAllActions();
        const Vec2 start = spotIn(Balloon::kPath, Balloon::kFrom, partner_->getContentSize());
        balloon->runAction(act::sequence(
            {act::spawn({act::moveTo(kBalloonSeconds, start), act::fadeOut(kBalloonSeconds)}), act::removeSelf()}));
    }
}

// Saving.

void LayerDefaultAvatarsChange::avatarChangeFinished() {
    showSpeechBalloon("お。なかなか\nいいじゃねーか");
    using Confirmation = popups::tutorial::MakeupConfirm;
    confirmation_ = Popup::open<Confirmation>("身だしなみを整えました!\nこの組み合わせでよろしいですか");
    confirmation_->hideCloseButton();
    dockPopupBelow(confirmation_, static_cast<int>(room_->getBoundingBox().minY()));
    confirmation_->onClosed(this, [this] { hideSpeechBalloon(); });
    // Thinking again within the short delay cancels the planned save, and clearing the flag lets a
    // later confirmation plan a new one.
    confirmation_->closeOnTap(Confirmation::kThink, engine::guarded(this, [this] {
                                  unschedule("save");
                                  isSavePending_ = false;
                              }));
    // Unlike the other button, this one leaves the popup open; it is hidden once the answer has
    // come.
    onTap(confirmation_, Confirmation::kOk, engine::guarded(this, [this] { prepareAvatarChange(); }));
}

// The exchange returns the old flag, so the first tap schedules the save and further taps do
// nothing until the flag is cleared.
void LayerDefaultAvatarsChange::prepareAvatarChange() {
    if (!std::exchange(isSavePending_, true)) scheduleOnce("save", 0.1f, [this](float) { requestAPI(); });
}

// One batch holds the worn items, the mission's completion and the requests for the next ticket
// and chapter, in that order, so the story moves on only after the outfit and the mission.
void LayerDefaultAvatarsChange::requestAPI() {
    VariantList batch = LayerAvatarChange::getChangeAvatarActionData(Side::Room, room_->getAvatarItemsInUse());
    std::ranges::copy(StoryAPIModel::generateCompleteMissionData(getInt(getArguments(), "mission_id")),
                      std::back_inserter(batch));
    for (const char* action : {action::kNextTicket, action::kNextChapter}) {
        batch.push_back(Request::getRequestParam(action, {{protocol::key::kStoryKey, kMainStoryKey}}));
    }
    // A cancelled request clears the flag, so that the player can confirm again.
    send(batch, {.done = [this] { onResponseAPI(); }, .cancelled = [this] { isSavePending_ = false; }});
}

void LayerDefaultAvatarsChange::onResponseAPI() {
    // Captures nothing of this screen and reads the ids when it runs, after the answer has been
    // stored.
    const auto readOn = [] {
        const StoryAPIModel* story = ModelManager::getInstance()->getStoryAPIModel();
        StoryController::getInstance()->loadOriginalStoryWithChapterIDAndTicketID(story->getChapterID(),
                                                                                  story->getTicketID());
    };
    if (!confirmation_) return readOn();
    // Registered before hiding, so that the story starts once the popup has closed. With no popup
    // left, it starts straight away.
    confirmation_->onClosed(this, readOn);
    confirmation_->hide();
}
