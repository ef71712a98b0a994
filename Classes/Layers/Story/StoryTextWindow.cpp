/*
 * Builds the story's text box and keeps track of whether its page is complete. That state is the
 * typing layer's `typingFinished` flag: `showText` starts a page, `isPageFinished` reads the flag
 * and `consumePage` clears it once the page has been used. The completion callback also goes to
 * the typing layer, so stopping that layer's actions is how a late report is held back.
 */
#include "Layers/Story/StoryTextWindow.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/AutoTypingLayer.h"
#include "Layers/Shared/ProgressCurrentIcon.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/StrUtils.h"
#include "UtilClasses/UserConfig.h"
#include "engine/text/Label.h"
#include "layouts/story/player.h"

namespace {
using Layout = layout::story::TextWindow;
}  // namespace

// Takes the text by value and changes that copy, so the script's own string keeps its placeholder.
// The nickname is read anew on each call.
std::string withPlayerName(std::string text) {
    StrUtils::ReplaceStringInPlace(text, "%NAME%", ModelManager::getInstance()->getUserModel()->getNickname());
    return text;
}

// Members are initialised in the order the header declares them. `window_` has to stay before
// `tapIcon_`, whose place is worked out from the window's size.
StoryTextWindow::StoryTextWindow(std::function<void()> didFinishTyping)
    : window_(BaseSprite::create(partPicture(Layout::kPath, Layout::kWindow))),
      nameWindow_(BaseSprite::create(partPicture(Layout::kPath, Layout::kName))),
      nameLabel_(engine::Label::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), " ")),
      typingLayer_(AutoTypingLayer::create(FontUtils::getConfig(30, FontUtils::FontType::Regular))),
      tapIcon_(
          ProgressCurrentIcon::create(partPicture(Layout::kPath, Layout::kTap),
                                      spotRect(Layout::kPath, Layout::kTap, {{}, window_->getContentSize()}).origin)) {
    window_->setAnchorPoint(anchor::kBottom);
    addChild(window_);
    window_->addChild(nameWindow_);
    nameWindow_->addChild(nameLabel_);
    typingLayer_->setAutoTypingFinishedCallback(std::move(didFinishTyping));
    window_->addChild(typingLayer_);
    arrange(Layout::kPath,
            {{Layout::kName, nameWindow_}, {Layout::kNameLabel, nameLabel_}, {Layout::kText, typingLayer_}});

    tapIcon_->setAnchorPoint(anchor::kBottomRight);
    window_->addChild(tapIcon_);
    // Both pictures exist by now, so the player's stored opacity can be applied.
    setWindowOpacity(UserConfig::getInstance()->getTrans());
}

void StoryTextWindow::showText(const std::string& speaker, const std::string& text) {
    nameLabel_->setString(withPlayerName(speaker));
    const float room = spotRect(Layout::kPath, Layout::kNameRoom, {{}, nameWindow_->getContentSize()}).size.width;
    // Shrinks a long name to fit the plate but does not enlarge a short one. With room for 200, a
    // name 250 wide is scaled to 0.8, while one 100 wide gives 200 / 200 and stays at 1.
    nameLabel_->setScale(room / std::max(room, nameLabel_->getContentSize().width));
    nameWindow_->setVisible(!speaker.empty());
    window_->setVisible(!text.empty());
    tapIcon_->setVisible(false);

    // The last page's report may still be on its way.
    typingLayer_->stopAllActions();
    if (text.empty()) {
        // Nothing is typed for an empty text, so the flag is set by hand; otherwise the page would
        // never count as finished.
        typingLayer_->typingFinished = true;
    } else {
        typingLayer_->showText(withPlayerName(text));
    }
}

bool StoryTextWindow::isPageFinished() const {
    return typingLayer_->typingFinished;
}

void StoryTextWindow::consumePage() {
    typingLayer_->typingFinished = false;
    // Also drops a completion report still waiting on the typing layer, which could otherwise
    // arrive after the page was used.
    typingLayer_->stopAllActions();
    tapIcon_->setVisible(false);
}

void StoryTextWindow::stopTyping() {
    typingLayer_->stopTyping();
}

void StoryTextWindow::resumeTyping() {
    typingLayer_->resumeTyping();
}

// Plate and window are set one by one; the name and the typed text are left out on purpose to stay
// readable.
void StoryTextWindow::setWindowOpacity(int opacity) {
    window_->setOpacity(opacity);
    nameWindow_->setOpacity(opacity);
}
