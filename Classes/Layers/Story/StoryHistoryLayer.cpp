/*
 * Turns the story's script so far into a scrolling back-log with a close button. The script is
 * split into entries of speaker and text, which become labels and separator lines stacked upwards
 * from the bottom of a list. The list then goes into a scroll view that opens at its top. Closing
 * removes the layer and calls back, which lets the story screen resume reading.
 */
#include "Layers/Story/StoryHistoryLayer.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Story/StoryTextWindow.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/NinePatch.h"
#include "engine/ui/ScrollView.h"
#include "layouts/story/player.h"

using engine::Node;

namespace {

using History = layout::story::History;
enum ZOrder { kListZ = 200, kCloseButtonZ = 300 };
constexpr Color4B kSpeakerColor{255, 214, 227, 255};

// The width makes the label wrap, so its height, which the stacking relies on, depends on the
// text.
Node* makeText(const std::string& text, int size, Color4B color, float width) {
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(size, FontUtils::FontType::Bold), text,
                                           engine::TextHAlignment::Left, static_cast<int>(width));
    label->setTextColor(color);
    return label;
}

Node* makeSeparator() {
    Node* line = BaseSprite::create("story/story_line_history.png");
    arrange(History::kPath, {{History::kLine, line}}, {});
    return line;
}

}  // namespace

// Entries are parted by `<>`, and the first colon parts speaker from text. "Hana:At 10:30<>It
// rains" gives Hana saying "At 10:30", then "It rains" with no speaker.
std::vector<RefPtr<SceneHistoryModel>> StoryHistoryLayer::getSceneHistoryModel(const std::string& historyText) {
    std::vector<RefPtr<SceneHistoryModel>> entries;
    for (const std::string& piece : CommonUtility::split(historyText, "<>")) {
        auto* entry = engine::make<SceneHistoryModel>();
        const std::size_t colon = piece.find(':');
        const bool hasSpeaker = colon != std::string::npos;
        // The player's name is filled in after the split, so a colon within it cannot be taken for
        // the speaker's mark.
        if (hasSpeaker) entry->setSpeaker(withPlayerName(piece.substr(0, colon)));
        entry->setText(withPlayerName(hasSpeaker ? piece.substr(colon + 1) : piece));
        entries.emplace_back(entry);
    }
    return entries;
}

// The layer takes the size and origin of the layout's frame within the screen, so everything
// inside is placed relative to that frame.
StoryHistoryLayer::StoryHistoryLayer(Size screen, const std::string& historyText, std::function<void()> closed) {
    const Rect frame = spotRect(History::kPath, History::kFrame, {{}, screen});
    const Size size = frame.size;
    setContentSize(size);
    setPosition(frame.origin);
    // Without its picture the layer simply has no background; the list and the close button still
    // work.
    if (auto* background = engine::NinePatch::create("story/story_background_history.png")) {
        background->setContentSize(size);
        background->setPosition(size.center());
        addChild(background);
    }

    auto* close = KRTButton::create("common/button/common_button_close.png", SEButtonType::Cancel);
    addChild(close, kCloseButtonZ);
    arrange(History::kPath, {{History::kClose, close}});
    onTap(close, [this, closed = std::move(closed)] {
        removeFromParent();
        closed();
    });
    addEntries(historyText);

    auto* listener = engine::TouchListener::create(true);
    // Accepts each touch that reaches this listener, wherever on the screen it falls.
    listener->onBegan = [](const engine::Touch&) { return true; };
    getEventDispatcher()->addListener(listener, this);
}

void StoryHistoryLayer::addEntries(const std::string& historyText) {
    Node* list = Node::create();
    const Rect text = spotRect(History::kPath, History::kText, {});
    const float lineX = spotRect(History::kPath, History::kLine, {}).origin.x;
    const float gap = spotRect(History::kPath, History::kGap, {}).minY();
    float y = text.minY();
    // Puts a part at the current height and moves up past it. Starting at 20 with a gap of 10, a
    // part 40 high leaves the next one at 70.
    const auto stack = [&](Node* part, float x) {
        part->setAnchorPoint(anchor::kBottomLeft);
        part->setPosition(x, y);
        list->addChild(part);
        y += part->getContentSize().height + gap;
    };
    // Heights grow upwards, so the text goes in before its speaker for the name to stand above it.
    // The script's first entry ends up lowest and its last at the top.
    for (const SceneHistoryModel* entry : getSceneHistoryModel(historyText)) {
        stack(makeText(entry->getText(), 28, engine::color::kWhite, text.size.width), text.minX());
        stack(makeSeparator(), lineX);
        if (entry->getSpeaker().empty()) continue;
        stack(makeText(entry->getSpeaker(), 23, kSpeakerColor, text.size.width), text.minX());
        stack(makeSeparator(), lineX);
    }

    const Rect spot = spotRect(History::kPath, History::kList, {{}, getContentSize()});
    const Size window = spot.size;
    // The content is at least as high as the window, so a short list still has a full area to be
    // placed in.
    const float height = std::max(y, window.height);
    auto* view = engine::ScrollView::create(window);
    view->setDirection(engine::ScrollView::Direction::Vertical);
    // Bounces only when there is more than fits the window.
    view->setBounceable(y > window.height);
    view->setContentSize({window.width, height});
    // Pushes a short list up to the top: 300 of text in a window of 500 is raised by 200. A list
    // that overflows stays at 0.
    list->setPositionY(height - y);
    view->addChild(list);
    // Opens at the top of the list. For 800 of text in a window of 500 the offset is -300, and for
    // a short list it is 0.
    view->setContentOffset({0, window.height - height});
    view->setAnchorPoint(anchor::kBottomLeft);
    view->setPosition(spot.origin);
    addChild(view, kListZ);
}
