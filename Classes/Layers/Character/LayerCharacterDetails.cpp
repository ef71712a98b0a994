/*
 * Lays out one page for each character and keeps the controls over the pages in step with the one
 * in view. currentIndex_ is the shared state: it starts at the character selected in the list,
 * moves in didPageViewChanged, and yields the open status, which picks the bottom bar and shows or
 * hides the outline button and the lock label. The bars are built once and then only swapped.
 * Story requests end in onRequestGetStory, which hands the chapter and ticket to the story
 * controller.
 */
#include "Layers/Character/LayerCharacterDetails.h"

#include <algorithm>
#include <cmath>

#include "Animations/CommonAction.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Character/LayerCharacterList.h"
#include "Layers/Progress/PopupProgress.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/ModelManager.h"
#include "Models/Shop/ShopDataManager.h"
#include "Models/Story/PeepingModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "layouts/chara/chara.h"

namespace act = engine::act;

namespace {

using NormalBar = layout::chara::CharaChangeBottomInNormal;
using TutorialBar = layout::chara::CharaChangeBottomInTutorial;
using Places = layout::chara::DetailsPlaces;
// addBottom and pointOut use the normal bar's spots for whichever bar is in place, so both layouts
// must give these two buttons the same values.
static_assert(NormalBar::kPreview == TutorialBar::kPreview && NormalBar::kPartner == TutorialBar::kPartner);
constexpr int kBottomBar = 12345;

/// Characters with a higher id share this picture.
constexpr int kLastPictureId = 11;
constexpr float kFadeSeconds = 0.3f;
constexpr float kUnfoldSeconds = 0.2f;

// Hiding takes effect at once; only showing is animated.
void fadeInOrHide(engine::Node* node, bool isShown) {
    node->setVisible(isShown);
    if (isShown) CommonAction::fadeInNode(node, kFadeSeconds);
}

}  // namespace

LayerCharacterDetails::LayerCharacterDetails()
    : CharacterScreen(UserConfig::TutorialFirstAccessType::CharacterDetails,
                      layout::chara::GuidePlaces::kDetailsBalloon) {}

// Defined here because the header only declares the types behind some of the pointer members.
LayerCharacterDetails::~LayerCharacterDetails() = default;

// Static, so it works without a screen: the character comes from the list's selection and the bar
// from the same mission test that addBottom makes. The two tests must stay alike, or the wrong
// bar's pictures are named.
std::vector<std::string> LayerCharacterDetails::picturesAtOpen() {
    std::vector<std::string> pictures{getPicturePath(LayerCharacterList::selectedIdx)};
    // The bar of an open character, which the choice of a first partner changes.
    const bool isChoicePending = ModelManager::getInstance()->getUserModel()->isMission(StoryMissionType::SelectPrince);
    std::ranges::move(UIGenerator::picturesNamedIn(isChoicePending ? TutorialBar::kPath : NormalBar::kPath),
                      std::back_inserter(pictures));
    std::ranges::move(TutorialBaseLayer::picturesOfDueGuide(UserConfig::TutorialFirstAccessType::CharacterDetails),
                      std::back_inserter(pictures));
    return pictures;
}

bool LayerCharacterDetails::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();

    const auto onSale = ShopDataManager::getInstance()->getChangePartnerItemListModel();
    // Of the items that change the partner, the first on sale is the one offered later; without
    // any, shopItem_ stays null.
    if (!onSale.empty()) shopItem_ = onSale.front();
    models_ = ModelManager::getInstance()->getCharacterDataManager()->getCharacterListAfterAdjustment();
    // Without characters init still succeeds and leaves the page view, the buttons and the bars
    // null. getCurrentOpenStatus then answers Locked, so the guide does not start.
    if (models_.empty()) return true;
    // The page view comes first because it settles currentIndex_, and the refreshes come last
    // because they use the button and the bars without a null check.
    addPageView();
    addBtnOutline();
    addBottom();
    refreshBottom();
    refreshBtnOutline();
    return true;
}

void LayerCharacterDetails::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming) return;
    showTitleBarBackButton(false);
    // The pages beside the first are made as a drag or a turn begins, from pictures decoded meanwhile.
    if (models_.size() < 2) return;
    const int count = static_cast<int>(models_.size());
    // The neighbours wrap round: with 5 characters and index 0 they are 4 and 1. Adding count
    // before the remainder keeps the left one from going negative. With two characters both are
    // the same page.
    prefetchPictures({getPicturePath(getCharaIDbyPageViewIndex((currentIndex_ + count - 1) % count)),
                      getPicturePath(getCharaIDbyPageViewIndex((currentIndex_ + 1) % count))});
}

void LayerCharacterDetails::pointOut(TutorialBaseLayer* guide) {
    // The last bar is that of an open character, the only status for which canGuide lets the guide
    // start.
    Node* button = findByTag(bottoms_.back(), NormalBar::kPreview);
    if (!button) return;
    guide->setRectByNode(button);
    // Read back after setRectByNode, since the arrow is placed relative to the hole that the guide
    // made for the button.
    const Rect hole = guide->getEffectRect();
    guide->pointArrow(TutorialBaseLayer::arrowType::DownRight, spotRect(Places::kPath, Places::kArrow, hole).origin);
}

int LayerCharacterDetails::getCharaIDbyPageViewIndex(int index) const {
    return index >= 0 && index < std::ssize(models_) ? models_[index]->getCharaID() : 0;
}

LayerCharacterDetails::OpenStatus LayerCharacterDetails::getCurrentOpenStatus() const {
    const OpenStatus status = models_.empty() ? OpenStatus::Unknown : models_[currentIndex_]->getOpenStatus();
    // Any status besides Open and ComingSoon becomes Locked, as does an empty list, because
    // refreshBottom uses the result as an index into bottoms_.
    return status == OpenStatus::Open || status == OpenStatus::ComingSoon ? status : OpenStatus::Locked;
}

Vec2 LayerCharacterDetails::getPicturePosition() const {
    return spotRect(Places::kPath, Places::kPicture, {{}, getContentRect().size}).origin;
}

void LayerCharacterDetails::addPageView() {
    const auto selected = std::ranges::find_if(
        models_, [](const auto& model) { return model->getCharaID() == LayerCharacterList::selectedIdx; });
    // If the selected character is not in the list, the index keeps its 0 and the first page
    // opens.
    if (selected != models_.end()) currentIndex_ = static_cast<int>(selected - models_.begin());

    const Size size = getContentRect().size;
    pageView_ = CustomPageView::create(size, size, static_cast<int>(models_.size()), currentIndex_);
    pageView_->setIgnoreAnchorPointForPosition(false);
    pageView_->setAnchorPoint(anchor::kMiddle);
    pageView_->setPosition(size.center());
    pageView_->setDidChangePageCallback([this](long index) { didPageViewChanged(index); });
    pageView_->setDoRenderPageCallback([this](Node* page, int index) { doRenderPage(page, index); });
    pageView_->setIsPagingButtonAnimation(true);
    pageView_->setWillRotate(false);
    addChild(pageView_);
    pageView_->getPageView()->renderNeighboursOnDrag();
    // currentIndex_ already holds this page, so a change callback for it returns at once in
    // didPageViewChanged. That matters here, as the outline button and the bars do not exist yet.
    pageView_->getPageView()->scrollToPage(currentIndex_);

    lockLabel_ = BaseSprite::create("chara/thumbnail/detail/character_detail_label_lock.png");
    lockLabel_->setAnchorPoint(anchor::kTopLeft);
    lockLabel_->setPosition(0, size.height);
    // Set without a fade, since init does not call refreshCommingSoonLabel; later page changes do.
    lockLabel_->setVisible(getCurrentOpenStatus() == OpenStatus::Locked);
    pageView_->addChild(lockLabel_);
}

std::string LayerCharacterDetails::getPicturePath(int charaId) {
    // Id 3 gives character_detail_3.png, while id 14 is capped and gives character_detail_11.png.
    return engine::format("chara/thumbnail/detail/character_detail_%d.png", std::min(charaId, kLastPictureId));
}

void LayerCharacterDetails::doRenderPage(Node* page, int index) {
    auto* picture = BaseSprite::create(getPicturePath(getCharaIDbyPageViewIndex(index)));
    picture->setPosition(getPicturePosition());
    page->addChild(picture);
}

void LayerCharacterDetails::didPageViewChanged(long index) {
    // A repeat of the current page would fade the controls in again for nothing, and an index
    // outside the models must not reach currentIndex_, which getCurrentOpenStatus uses unchecked.
    if (index == currentIndex_ || index < 0 || index >= std::ssize(models_)) return;
    currentIndex_ = static_cast<int>(index);
    refreshBtnOutline();
    refreshBottom();
    refreshCommingSoonLabel();
}

void LayerCharacterDetails::addBtnOutline() {
    const Size size = getContentRect().size;
    outlineButton_ = KRTButton::create("chara/thumbnail/detail/character_detail_button_outline.png");
    arrange(Places::kPath, {{Places::kOutline, outlineButton_}}, {{}, size});
    // On whole points, so that its picture is drawn sharp on any width.
    outlineButton_->setPosition(std::floor(outlineButton_->getPositionX()), std::floor(outlineButton_->getPositionY()));
    onTap(outlineButton_, [this] { onPushOutlineButton(); });
    addChild(outlineButton_);
}

void LayerCharacterDetails::addBottom() {
    const auto makeBar = [this](const char* path, int spot) {
        Node* bar = UIGenerator::create(path, {{"changeableWidth", getContentRect().size.width}});
        // An empty node takes the place of a layout that could not be made, so that bottoms_ holds
        // no null and refreshBottom can add any entry.
        if (!bar) bar = Node::create();
        arrange(Places::kPath, {{spot, bar}}, {{}, getContentRect().size});
        bar->setTag(kBottomBar);
        return bar;
    };
    const bool isChoicePending = ModelManager::getInstance()->getUserModel()->isMission(StoryMissionType::SelectPrince);
    Node* openBar = makeBar(isChoicePending ? TutorialBar::kPath : NormalBar::kPath, Places::kOpenBar);
    // Cancel exists only while the first partner is still to be chosen, and history only
    // afterwards. Preview and partner are on both bars and are wired once below.
    if (isChoicePending) {
        onTap(openBar, TutorialBar::kCancel, [this] { touchCancelBtn(); });
    } else {
        onTap(openBar, NormalBar::kHistory, [this] { popupHistory(); });
    }
    onTap(openBar, NormalBar::kPreview, [this] { doPreviewBoyFriend(); });
    onTap(openBar, NormalBar::kPartner, [this] { touchFallInLoveBtn(); });
    // The order must match the numeric values of OpenStatus, since refreshBottom casts the status
    // to an index: coming soon, locked, open.
    bottoms_ = {makeBar(layout::chara::CharaChangeBottomComingSoon::kPath, Places::kClosedBar),
                makeBar(layout::chara::CharaChangeBottomNotOpened::kPath, Places::kClosedBar), openBar};
}

void LayerCharacterDetails::refreshBtnOutline() {
    fadeInOrHide(outlineButton_, getCurrentOpenStatus() == OpenStatus::Open);
}

void LayerCharacterDetails::refreshCommingSoonLabel() {
    fadeInOrHide(lockLabel_, getCurrentOpenStatus() == OpenStatus::Locked);
}

void LayerCharacterDetails::refreshBottom() {
    // bottoms_ holds references of its own, so a removed bar survives with its buttons until its
    // status comes up again.
    for (const auto& bar : bottoms_) bar->removeFromParent();
    Node* bar = bottoms_[static_cast<int>(getCurrentOpenStatus())];
    addChild(bar);
    CommonAction::fadeInNode(bar, kFadeSeconds);
}

void LayerCharacterDetails::onPushOutlineButton() {
    // The close button is added only if the outline could be shown.
    if (drawOutlineLayer(currentIndex_)) drawBtnCloseOutline();
}

bool LayerCharacterDetails::drawOutlineLayer(int index) {
    // A tap is ignored while the page view itself is running an action.
    if (pageView_->getNumberOfRunningActions() > 0) return false;
    const std::string path =
        engine::format("chara/thumbnail/detail/character_detail_outline_%d.png", getCharaIDbyPageViewIndex(index));
    if (outline_) outline_->removeFromParent();
    // Tested before the arrows are hidden, so that a missing picture leaves paging usable.
    if (!BaseSprite::getTextureFromFile(path)) {
        LOG("ERROR:: chara's outline resource can NOT be found. ＜%s＞", path.c_str());
        return false;
    }
    pageView_->setArrowsVisible(false);
    outline_ = TouchableSprite::create(path);
    outline_->setPosition(getPicturePosition());
    // Starts with no width and full height, so the outline unfolds sideways; closing plays the
    // same move backwards.
    outline_->setScale(0, 1);
    outline_->runAction(act::scaleTo(kUnfoldSeconds, 1));
    pageView_->addChild(outline_);
    return true;
}

void LayerCharacterDetails::drawBtnCloseOutline() {
    closeOutlineButton_ = KRTButton::create("chara/thumbnail/detail/character_detail_button_close.png");
    closeOutlineButton_->setAnchorPoint(anchor::kBottomLeft);
    onTap(closeOutlineButton_, [this] { onPushCloseOutlineButton(); });
    // As a child of the outline button it moves with that button and is hidden along with it.
    outlineButton_->addChild(closeOutlineButton_);
}

void LayerCharacterDetails::onPushCloseOutlineButton() {
    pageView_->setArrowsVisible(true);
    if (outline_) outline_->runAction(act::sequence({act::scaleTo(kUnfoldSeconds, 0, 1), act::removeSelf()}));
    // Cleared at once, while the old node is still folding up and will remove itself. An outline
    // opened in the meantime is then a new node, and drawOutlineLayer does not cut the fold short.
    outline_ = nullptr;
    if (closeOutlineButton_) closeOutlineButton_->removeFromParent();
}

void LayerCharacterDetails::popupHistory() {
    PopupProgress::showFor(getCharaIDbyPageViewIndex(currentIndex_), getParentScene());
}

void LayerCharacterDetails::touchCancelBtn() {
    popLayer(true, TransitionAnimationType::Shrink);
}

// Stores the id for the request but, unlike touchFallInLoveBtn, leaves the user's selected
// character as it is.
void LayerCharacterDetails::doPreviewBoyFriend() {
    requestCharaId_ = getCharaIDbyPageViewIndex(currentIndex_);
    prepareResponse(requestCharaId_, PeepingType::Preview);
}

// Serves both the preview and the change of partner: only the peeping type differs, and both end
// in the same handler.
void LayerCharacterDetails::prepareResponse(int charaId, PeepingType type) {
    send({requests::peeping(charaId, type)}, {.done = onRequestGetStory});
}

// Takes nothing from the screen: the chapter and ticket come from the shared peeping model, read
// once the request is done.
void LayerCharacterDetails::onRequestGetStory() {
    const PeepingModel* peeping = ModelManager::getInstance()->getPeepingModel();
    StoryController::getInstance()->loadStory(StoryType::Other, peeping->getChapterMstID(), peeping->getTicketMstID(),
                                              true, StoryController::TypeTicketEnd::None, true);
}
