/*
 * Builds the pieces of the reward lists: rows with centred content, scaled thumbnails,
 * descriptions, and pages with their page view. Sizes and places come from the layout through
 * spotRect. The functions keep no state, so callers can combine them freely; the last one opens a
 * reward's side story.
 */
#include "Layers/Gacha/GachaRewardRows.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/Touchable.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Item/ItemModel.h"
#include "Models/ModelManager.h"
#include "layouts/gacha/places.h"

namespace gacha_rows {
namespace {

using Thumbnail = layout::gacha::RewardThumbnail;

CustomPageView* configured(CustomPageView* view, Size size) {
    // Makes the position refer to the anchor point, so the view can be placed by its anchor like
    // other nodes.
    view->setIgnoreAnchorPointForPosition(false);
    view->setContentSize(size);
    view->setIsShowDot(false);
    view->setWillRotate(false);
    return view;
}

}  // namespace

engine::Node* makeRow(engine::Node* content, float width, float height, int button, const engine::Node* window) {
    auto* row = engine::make<engine::Node>();
    row->setContentSize({width, height});
    // A row without content keeps its size, so the list's spacing does not change.
    if (!content) return row;
    content->setAnchorPoint(anchor::kMiddle);
    content->setPosition(width / 2, height / 2);
    row->addChild(content);
    // The cast gives null both for a missing tag and for a node that is not touchable, and the row
    // then stays as it is. The button does not swallow touches, so a drag that begins on it can
    // still reach the list.
    if (auto* touchable = dynamic_cast<Touchable*>(findByTag(content, button))) {
        touchable->setSwallow(false);
        touchable->setEffectiveNode(window);
    }
    return row;
}

float rowHeight(int spot, Size content) {
    return spotRect(layout::gacha::RewardRows::kPath, spot, {{}, content}).size.height;
}

void addThumbnail(engine::Node* row, BaseSprite* thumbnail, int height) {
    // The height is a divisor below, so an empty picture is turned away here.
    if (!row || !thumbnail || thumbnail->getContentSize().height <= 0) return;
    // A wide one would run into the texts.
    const Rect spot = spotRect(Thumbnail::kPath, Thumbnail::kThumbnail, {{}, row->getContentSize()});
    // The height argument is the tag of a spot, of which only the height is used; rows can thus
    // ask for thumbnails of different heights.
    const float tall = spotRect(Thumbnail::kPath, height, {}).size.height;
    const Size size = thumbnail->getContentSize();
    // The smaller factor wins, so the picture fits both ways and keeps its proportions. A 200 by
    // 100 picture in a space 100 wide and 80 tall gets min(0.8, 0.5) and ends up 100 by 50.
    thumbnail->setScale(std::min(tall / size.height, spot.size.width / std::max(size.width, 1.0f)));
    thumbnail->setAnchorPoint(anchor::kLeft);
    thumbnail->setPosition(spot.origin);
    row->addChild(thumbnail);
}

std::string descriptionOf(const BaseItemModel* item) {
    // The description is read from the two concrete types, so each is tried in turn. A null item
    // fails both casts and gives an empty text, as does an item of another type.
    if (const auto* consumable = dynamic_cast<const ItemModel*>(item)) return consumable->getDescription();
    if (const auto* avatar = dynamic_cast<const AvatarItemModel*>(item)) return avatar->getDescription();
    return "";
}

engine::Node* makePage(Size size) {
    auto* page = engine::Node::create();
    page->setContentSize(size);
    page->setAnchorPoint(anchor::kMiddle);
    return page;
}

CustomPageView* makePageView(Size size, const engine::Node::Children& pages) {
    return configured(CustomPageView::create(size, size, pages, 0), size);
}

CustomPageView* makePageView(Size size, int count, std::function<engine::Node*(int index)> source) {
    return configured(CustomPageView::create(size, size, count, std::move(source), 0), size);
}

void readSpecialStory(int storyId) {
    const AlbumStoryModel* story = ModelManager::getInstance()->getAlbumStoryModelManager()->getAlbumStoryById(storyId);
    // An unknown story id does nothing.
    if (!story) return;
    StoryController::getInstance()->loadStory(StoryType::Other, story->getChapterID(), story->getTicketID(), true,
                                              StoryController::TypeTicketEnd::None, true);
}

}  // namespace gacha_rows
