/*
 * Shows a scene's answers as a column of buttons that rise into place and fade in. A tap locks
 * them all, moves the chosen one to the top and the others off to the side, and then opens a
 * confirmation. Agreeing passes the position and next scene to the owner's callback, while
 * declining sends the buttons back to where they came from. A button's tag holds its position,
 * which ties these steps together.
 */
#include "Layers/Story/StoryChoiceLayer.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Story/StoryTextWindow.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "layouts/story/player.h"

namespace act = engine::act;
using engine::MenuItem;

namespace {

using Choices = layout::story::Choices;
constexpr Color4B kVeilColor{255, 193, 206, 150};
constexpr float kEnterSeconds = 0.5f;
constexpr float kMoveSeconds = 0.3f;

/// An answer takes taps only at rest.
void enableAfter(MenuItem* button, engine::Action* movement) {
    // Disabled at once and enabled only by the last step of the sequence, so a moving button
    // cannot be tapped.
    button->setEnabled(false);
    button->runAction(act::sequence({movement, act::call([button] { button->setEnabled(true); })}));
}

}  // namespace

StoryChoiceLayer::StoryChoiceLayer(Size size, const RefList<ChoiceModel>& choices, Callback confirmed)
    : confirmed_(std::move(confirmed)) {
    initWithColor(kVeilColor, size.width, size.height);
    auto* heading = BaseSprite::create(partPicture(Choices::kPath, Choices::kHeading));
    addChild(heading);
    arrange(Choices::kPath, {{Choices::kHeading, heading}});

    // The count is read before the new button is added, so the first answer gets position 1 and
    // the second 2.
    for (const ChoiceModel* choice : choices) buttons_.push_back(makeButton(*choice, std::ssize(buttons_) + 1));
    auto* menu = engine::Menu::createWithArray(buttons_);
    // With the menu at the origin, button positions are the layer's own coordinates, which
    // `placeOf` works in.
    menu->setPosition({});
    addChild(menu);
}

MenuItem* StoryChoiceLayer::makeButton(const ChoiceModel& choice, int position) {
    auto* button = MenuItem::createWithImages(
        partPicture(Choices::kPath, Choices::kAnswer), partPicture(Choices::kPath, Choices::kAnswerOn),
        [this, position, next = choice.getNextSceneID()](MenuItem*) { onChoiceClicked(position, next); });
    auto* word = engine::Label::createWithTTF(FontUtils::getConfig(30, FontUtils::FontType::Regular),
                                              withPlayerName(choice.getAnswerWord()), engine::TextHAlignment::Center);
    const float room = spotRect(Choices::kPath, Choices::kWordRoom, {{}, button->getContentSize()}).size.width;
    // Shrinks a long answer to fit and leaves a short one alone. With room for 300, a word 400
    // wide is scaled by 300 / 400 = 0.75, and one 200 wide by 300 / 300 = 1.
    word->setScale(room / std::max(room, word->getContentSize().width));
    word->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
    button->addChild(word);
    arrange(Choices::kPath, {{Choices::kWord, word}});

    button->setTag(position);
    // Lets the answer's label fade in together with its button.
    button->setCascadeOpacityEnabled(true);
    button->setOpacity(0);
    // Starts below its place by the height of the rows' origin, which is the same for every
    // answer, so the column rises as one. With an origin at 500 and rows of 100, answer 2 goes
    // from -200 to 300.
    button->setPosition(placeOf(position).x, -rows().size.height * position);
    enableAfter(button, act::spawn({act::fadeIn(kEnterSeconds), act::moveTo(kEnterSeconds, placeOf(position))}));
    return button;
}

Rect StoryChoiceLayer::rows() const {
    return spotRect(Choices::kPath, Choices::kRows, {{}, getContentSize()});
}

// Counts downwards from the origin: with an origin at 500 and rows of 100, position 1 is at 400
// and position 2 at 300.
Vec2 StoryChoiceLayer::placeOf(int position) const {
    const Rect rows = this->rows();
    return rows.origin - Vec2(0, rows.size.height * position);
}

// All buttons are disabled first, so a second answer cannot be picked during the movement. They
// stay so until the choice is declined.
void StoryChoiceLayer::onChoiceClicked(int position, int nextSceneId) {
    LOG("有効な選択肢タッチイベント");
    for (MenuItem* button : buttons_) {
        button->setEnabled(false);
        // The chosen answer takes the first place, and the rest move right by the layer's full
        // width.
        button->runAction(button->getTag() == position ? act::moveTo(kMoveSeconds, placeOf(1))
                                                       : act::moveBy(kMoveSeconds, {getContentSize().width, 0}));
    }
    // Waits as long as the movement takes, so the question opens over answers at rest.
    runAction(act::after(kMoveSeconds, [=, this] { askToConfirm(position, nextSceneId); }));
}

void StoryChoiceLayer::askToConfirm(int position, int nextSceneId) {
    using Layout = layout::story::ChoiceConfirm;
    Popup* popup = Popup::open<Layout>("この選択肢でよろしいですか？");
    popup->hideCloseButton();
    // The closing popup shuts the touch gate, so neither button can be tapped twice.
    popup->closeOnTap(Layout::kThink, engine::guarded(this, [this] { choiceDeclined(); }));
    popup->closeOnTap(Layout::kOk, engine::guarded(this, [=, this] { confirmed_(position, nextSceneId); }));
}

// The tag gives each button its own place again, wherever the tap had sent it, and taps return
// once it has arrived.
void StoryChoiceLayer::choiceDeclined() {
    for (MenuItem* button : buttons_) enableAfter(button, act::moveTo(kMoveSeconds, placeOf(button->getTag())));
}
