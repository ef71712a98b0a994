// The rows of an event draw's rewards: presents with their rarity, letters and special stories, each with its way.

#include "Animations/CommonAction.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Gacha/GachaRarities.h"
#include "Layers/Gacha/GachaRewardRows.h"
#include "Layers/Gacha/LayerEventGachaResult.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "layouts/gacha/event.h"
#include "layouts/gacha/gacha.h"

#include "layouts/gacha/places.h"
namespace {

using engine::Node;
using PresentRow = layout::gacha::ResultPresentRow;
using LetterRow = layout::gacha::ResultLetterRow;
using StoryRow = layout::gacha::EventResultStoryRow;
using Rows = layout::gacha::RewardRows;
using Thumbnail = layout::gacha::RewardThumbnail;

}  // namespace

// Works in two passes, since the height of the list has to be added up from the finished rows.
// Rows 120 and 80 high with a gap of 10 make a total of 220 and stand at 0 and 130; a gap also
// remains above the highest row, as each row brings its own.
engine::Node* LayerEventGachaResult::getGachaResultRareItemLayer(const RefList<GachaRareItemModel>& rewards,
                                                                 const Rect& touchRect) {
    auto* list = engine::make<engine::Layer>();
    const float gap = spotRect(Rows::kPath, Rows::kEventGap, {}).minY();
    std::vector<Node*> rows;
    float total = 0;
    for (const GachaRareItemModel* reward : rewards) {
        Node* row = getRareItemLayer(*reward, touchRect);
        // A reward that is neither present, letter nor story comes back as an empty node. Leaving
        // it out here keeps it from adding a stray gap.
        if (row->getContentSize().height <= 0) continue;
        total += row->getContentSize().height + gap;
        rows.push_back(row);
    }
    list->setContentSize({touchRect.size.width, total});
    // The first reward is the lowest row.
    float y = 0;
    for (Node* row : rows) {
        place(list, row, {0, y}, anchor::kBottomLeft);
        y += row->getContentSize().height + gap;
    }
    return list;
}

// The order of the checks decides when a reward carries more than one thing: a present comes
// before a letter, and a letter before a story.
engine::Node* LayerEventGachaResult::getRareItemLayer(const GachaRareItemModel& reward, const Rect& touchRect) {
    if (const PresentModel* present = reward.getPresent()) return getPresentRow(reward, *present, touchRect);
    if (const MailModel* letter = reward.getMail()) return getLetterRow(*letter, touchRect);
    if (const AlbumStoryModel* story = reward.getAlbumStory()) return getStoryRow(reward, *story, touchRect);
    auto* empty = engine::make<Node>();
    return empty;
}

// Fills the layout with the item's name and description and then adds what the layout can't hold
// as text: thumbnail, moving present icon and rarity badge. A present whose item is unknown still
// gets a row with empty texts and its button to the present box, but no thumbnail.
engine::Node* LayerEventGachaResult::getPresentRow(const GachaRareItemModel& reward, const PresentModel& present,
                                                   const Rect& touchRect) {
    const BaseItemModel* item = present.getItem();
    Node* content = UIGenerator::create(
        PresentRow::kPath, withPlaceholders({item ? item->getName() : "", gacha_rows::descriptionOf(item)}));
    if (content) {
        if (item) gacha_rows::addThumbnail(content, item->getThumbnailImage(), Thumbnail::kTall);
        if (Node* icon = findByTag(content, PresentRow::kPresent))
            icon->runAction(CommonAction::animationPresent(0.2f, 10, 0.8f));
        onTap(content, PresentRow::kReceive, [this] { pushLayer(LayerType::Presentbox); });
        // A count bonus has no rarity.
        if (gacha_rarity::indexOf(reward.getRare()) >= 0) {
            BaseSprite* badge =
                place(content, BaseSprite::create(gacha_rarity::buttonImage(reward.getRare(), true)), {});
            arrange(layout::gacha::EventGachaParts::kPath, {{layout::gacha::EventGachaParts::kBadge, badge}});
        }
    }
    // The row's height comes from the layout's size and not from the built content. The button
    // named here is the one given its action above, so the limit to the scroll window applies to
    // the right one.
    return gacha_rows::makeRow(content, touchRect.size.width,
                               gacha_rows::rowHeight(Rows::kEventPresent, PresentRow::kSize), PresentRow::kReceive,
                               scrollView_);
}

// Shows only the sender's name, looked up by the character's id. The letter itself is not opened
// from here; the button leads to the mailbox.
engine::Node* LayerEventGachaResult::getLetterRow(const MailModel& letter, const Rect& touchRect) {
    const std::string name =
        ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(letter.getCharacterId());
    Node* content = UIGenerator::create(LetterRow::kPath, withPlaceholders({name}));
    if (content) onTap(content, LetterRow::kReceive, [this] { pushLayer(LayerType::Mailbox); });
    return gacha_rows::makeRow(content, touchRect.size.width,
                               gacha_rows::rowHeight(Rows::kEventLetter, LetterRow::kSize), LetterRow::kReceive,
                               scrollView_);
}

engine::Node* LayerEventGachaResult::getStoryRow(const GachaRareItemModel& reward, const AlbumStoryModel& story,
                                                 const Rect& touchRect) {
    Node* content = UIGenerator::create(StoryRow::kPath, withPlaceholders({recordPath(reward.getSpecialStoryImage())}));
    if (content) {
        // The id is copied out because the tap comes long after this call, when a reference to the
        // story may no longer be valid.
        const int storyId = story.getStoryID();
        onTap(content, StoryRow::kRead, [storyId] { gacha_rows::readSpecialStory(storyId); });
    }
    // The tag of the read button is passed on, as the other rows do with their receive button, so
    // that all rows can be dragged and react only inside the window.
    return gacha_rows::makeRow(content, touchRect.size.width, gacha_rows::rowHeight(Rows::kEventStory, StoryRow::kSize),
                               StoryRow::kRead, scrollView_);
}
