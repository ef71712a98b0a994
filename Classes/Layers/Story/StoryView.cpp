/*
 * Builds and drives the node tree that a story ticket is shown in. Everything hangs under one
 * node, parts_, which build() and showBackdrop() each replace after calling remove(), so that a
 * screen holds either a playable stage or the bare backdrop. Scene calls go on to the stage and
 * the text window, which exist only between build() and the next remove(). The static functions
 * gather picture names and have them decoded ahead, and need no built view.
 */
#include "Layers/Story/StoryView.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Story/StoryStage.h"
#include "Layers/Story/StoryTextWindow.h"
#include "UtilClasses/Display.h"
#include "engine/render/TextureCache.h"
#include "layouts/story/player.h"

namespace {

using Backdrop = layout::story::Backdrop;
// These interleave with the class's own orders: 80 for the text window, 90 for panels, 98 for the
// buttons, 99 for the back-log. So a panel covers the text yet leaves the corner buttons on top,
// and the back-log covers those too.
enum ZOrder { kWindowZOrder = 80, kButtonZOrder = 98 };

}  // namespace

std::vector<std::string> StoryView::pictures() {
    std::vector<std::string> pictures = UIGenerator::picturesNamedIn(layout::story::TextWindow::kPath);
    std::ranges::move(UIGenerator::picturesNamedIn(layout::story::Controls::kPath), std::back_inserter(pictures));
    return pictures;
}

std::vector<std::string> StoryView::backdropPictures() {
    return UIGenerator::picturesNamedIn(Backdrop::kPath);
}

void StoryView::prefetchBackdrop(std::function<void()> then) {
    BaseSprite::prefetch(backdropPictures(), std::move(then));
}

void StoryView::prefetchScenes(const StoryModelManager& script, const std::vector<int>& sceneIds,
                               std::function<void()> then) {
    BaseSprite::prefetch(StoryStage::picturesOfScenes(script, sceneIds), std::move(then));
}

void StoryView::prefetchAhead(const StoryModelManager& script) {
    BaseSprite::prefetch(StoryStage::picturesAhead(script));
}

void StoryView::build(engine::Node* screen, Size size, bool remembersMusic, Actions actions) {
    // Drops the former stage or backdrop first, since parts_ is about to be overwritten and the
    // old node would stay on the screen with nothing pointing to it.
    remove();
    // The backdrop, decoded ahead for a question where to resume that the ticket may not ask, or shown under it, has
    // no place under a stage, which covers the screen: a screenful of pixels that the story has no room for.
    for (const std::string& picture : backdropPictures())
        engine::TextureCache::getInstance()->removeTextureForKey(picture);
    // Kept for offerChoices(), which makes its layer later and has no size passed to it.
    size_ = size;
    // The scenes are drawn for the design height, in the middle of a taller screen.
    const float margin = (size.height - Display::kDesignSize.height) / 2;
    // A screen 100 points taller than the design gives a margin of 50, by which the text window
    // and the buttons are raised, while the stage itself takes the full size.
    parts_ = place(screen, engine::Node::create(), {}, anchor::kBottomLeft);
    stage_ = StoryStage::create(size, remembersMusic);
    parts_->addChild(stage_);
    textWindow_ = place(parts_, StoryTextWindow::create(std::move(actions.didFinishTyping)), {size.width / 2, margin},
                        anchor::kBottomLeft, kWindowZOrder);
    controls_ = StoryControls(parts_, {0, margin, size.width, Display::kDesignSize.height}, kButtonZOrder,
                              std::move(actions.openSettings), std::move(actions.switchAutoPlay));
    isPaused_ = false;
}

void StoryView::showBackdrop(engine::Node* screen, Size size) {
    remove();
    parts_ = addLayoutIn(screen, Backdrop::kPath, {{}, size});
}

// The members are plain pointers to nodes under parts_, so they are cleared along with it. May be
// called when nothing is shown. choices_ needs no clearing, being a weak pointer to a layer under
// the same node.
void StoryView::remove() {
    if (parts_) parts_->removeFromParent();
    parts_ = nullptr;
    stage_ = nullptr;
    textWindow_ = nullptr;
}

void StoryView::add(engine::Node* node, ZOrder zOrder) const {
    parts_->addChild(node, zOrder);
}

void StoryView::offerChoices(const RefList<ChoiceModel>& choices, StoryChoiceLayer::Callback confirmed) {
    choices_ = StoryChoiceLayer::create(size_, choices, std::move(confirmed));
    add(choices_, kPanelZOrder);
}

// The weak pointer tells whether the layer still exists, as the whole view may have been rebuilt
// while the server was answering.
bool StoryView::closeChoices() const {
    if (!choices_) return false;
    choices_->removeFromParent();
    return true;
}

void StoryView::declineChoice() const {
    if (choices_) choices_->choiceDeclined();
}

void StoryView::showScene(const StorySceneModel& scene) const {
    stage_->showScene(scene);
    textWindow_->showText(scene.getSpeaker(), scene.getStoryText());
}

bool StoryView::isPageFinished() const {
    return textWindow_->isPageFinished();
}

void StoryView::endPage() const {
    stage_->skipCharacterDelays();
    textWindow_->consumePage();
}

void StoryView::pauseTyping() {
    isPaused_ = true;
    textWindow_->stopTyping();
}

void StoryView::resumeTyping() {
    isPaused_ = false;
    textWindow_->resumeTyping();
}

void StoryView::setTapIconVisible(bool isVisible) const {
    textWindow_->setTapIconVisible(isVisible);
}

void StoryView::setWindowOpacity(int opacity) const {
    textWindow_->setWindowOpacity(opacity);
}

int StoryView::getMusic() const {
    return stage_->getMusic();
}
