/*
 * Lays out one story row and fills it from a story model. `init` builds the fixed parts once, and
 * `setStory` then rewrites the texts, the button's ticket and the new mark, so the same row can be
 * given another story later. The parts pass on opacity, so that they fade together with the row.
 */
#include "Layers/Album/AlbumStoryCell.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "Layers/Album/AlbumNewIcon.h"
#include "engine/scene/NinePatch.h"

namespace {

using Row = layout::album::StoryRow;

// These start at 1 because `album::kNewIconTag` is 0 and marks are removed by tag among the same
// children.
constexpr int kReadTag = 1;
constexpr int kTitleTag = 2;
constexpr int kSubTitleTag = 3;

BaseLabel* addLabel(engine::Node* cell, int size, int tag) {
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(size, FontUtils::FontType::Bold), "",
                                           engine::TextHAlignment::Left);
    label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::DarkBrown));
    label->setCascadeOpacityEnabled(true);
    cell->addChild(label, 0, tag);
    return label;
}

}  // namespace

bool AlbumStoryCell::init() {
    setContentSize(kSize);
    auto* background = engine::NinePatch::create("album/album_background_still_story.png");
    if (!background) return false;
    background->setCascadeOpacityEnabled(true);
    addChild(background);

    readButton_ = ExpandTouchableSpriteWithID::create("album/album_button_read.png", true, "", 0);
    if (!readButton_) return false;
    readButton_->setCascadeOpacityEnabled(true);
    // The list still drags from the button.
    readButton_->setSwallow(false);
    addChild(readButton_, 0, kReadTag);

    subTitle_ = addLabel(this, 21, kSubTitleTag);
    title_ = addLabel(this, 24, kTitleTag);
    arrange(Row::kPath,
            {{Row::kPlate, background}, {Row::kRead, readButton_}, {Row::kSubtitle, subTitle_}, {Row::kTitle, title_}});
    return true;
}

void AlbumStoryCell::limitTouchesTo(const engine::Node* table) {
    readButton_->setEffectiveNode(table);
}

// Brings the mark into line both ways: a seen story loses it, an unseen one gains it. A row that
// already carries one returns early, so filling it twice does not stack two icons.
void AlbumStoryCell::setStory(const AlbumStoryModel& story, bool isSeen) {
    readButton_->setTicketID(story.getTicketID());
    title_->setString(story.getTitle());
    subTitle_->setString(story.getSubTitle());
    if (isSeen) return hideNew();
    if (getChildByTag(album::kNewIconTag)) return;
    auto* icon = BaseSprite::create("common/icon/common_icon_new.png");
    // Within the row, which the list clips.
    addChild(icon, 1, album::kNewIconTag);
    arrange(Row::kPath, {{Row::kNew, icon}});
}

// `read` must hold a function, as it is called without a check. A later call replaces the earlier
// callback.
void AlbumStoryCell::setReadCallback(std::function<void()> read) {
    readButton_->setTouchEndCallback([read = std::move(read)](engine::Node*) { read(); });
}

void AlbumStoryCell::hideNew() {
    removeChildByTag(album::kNewIconTag);
}
