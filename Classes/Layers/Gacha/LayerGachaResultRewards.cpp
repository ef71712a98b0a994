// The result's rare rewards: sorted by rarity into titled sections of a scrolling block, a row each with the way to it.

#include "Animations/CommonAction.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Gacha/GachaRarities.h"
#include "Layers/Gacha/GachaRewardRows.h"
#include "Layers/Gacha/LayerGachaResult.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Gacha/GachaRewards.h"
#include "Models/Item/ItemModel.h"
#include "Models/ModelManager.h"
#include "UtilClasses/FontUtils.h"
#include "engine/ui/ScrollView.h"
#include "layouts/gacha/gacha.h"

#include "layouts/gacha/places.h"
namespace {

using engine::Node;
using PresentRow = layout::gacha::ResultPresentRow;
using LetterRow = layout::gacha::ResultLetterRow;
using StoryRow = layout::gacha::ResultStoryRow;
using CharacterRow = layout::gacha::ResultCharacterRow;
using Rows = layout::gacha::RewardRows;
using Thumbnail = layout::gacha::RewardThumbnail;
using RareItems = layout::gacha::ResultRareItems;

/// Between the rows of a section, and between sections.
float gap() {
    return spotRect(RareItems::kPath, RareItems::kGap, {}).size.height;
}

}  // namespace

// Sorts the rewards into one bucket per rarity, in the order of kAll, and stacks the sections from
// the top of the scrolled container downwards. Nothing is built when no reward falls into a
// bucket, and scrollView_ then stays empty.
void LayerGachaResult::addRareItems(const GachaPlayModel& draw, Vec2 top) {
    std::array<Bucket, 3> buckets;
    for (GachaRareItemModel* reward : gacha_rewards::rareRewardsOf(gacha(), draw)) {
        const int index = gacha_rarity::indexOf(reward->getRare());
        // A reward whose rarity has no index is left out of the screen.
        if (index >= 0) buckets[index].push_back(reward);
    }
    if (std::ranges::all_of(buckets, &Bucket::empty)) return;

    auto* background = BaseSprite::create("gacha/result/gacha_result_background_rare_items.png");
    background->setAnchorPoint(anchor::kTop);
    background->setPosition(top);
    addChild(background);
    const Size box = background->getContentSize();
    const Rect visible = spotRect(RareItems::kPath, RareItems::kView, {{}, box});
    auto* container = engine::make<Node>();
    auto* scroll = engine::ScrollView::create(visible.size, container);
    scroll->setDirection(engine::ScrollView::Direction::Vertical);
    scroll->setPosition(visible.origin);
    background->addChild(scroll);
    // Must be set before the sections are built, because the row makers pass scrollView_ on to
    // makeRow.
    scrollView_ = scroll;

    std::array<Node*, 3> sections{};
    // The height starts with a fixed room, which has to cover the gaps taken off in the loop
    // below, one for each of the three sections. With a room of 60, a gap of 20 and sections of
    // 200, 0 and 150, height is 410 and the sections start at 190, 170 and 0.
    float height = spotRect(RareItems::kPath, RareItems::kRoom, {}).minY();
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        // An empty bucket gets a node of no height, so the loops need no null checks; it still
        // takes a gap below.
        sections[i] = buckets[i].empty() ? engine::make<Node>()
                                         : getGachaResultRareItemLayer(buckets[i], gacha_rarity::kAll[i], visible);
        height += sections[i]->getContentSize().height;
    }
    container->setContentSize({getContentRect().size.width, height});
    float y = height;
    for (Node* section : sections) {
        y -= gap() + section->getContentSize().height;
        section->setPosition(0, y);
        container->addChild(section);
    }
    // Scrolls to the upper end, since offset 0 would show the lower one. A view of 300 over a
    // height of 410 gives -110; content of only 200 gives 100 and still touches the view's upper
    // edge.
    scroll->setContentOffset({0, scroll->getViewSize().height - height});
}

// Fills the section from its foot, so the first item's row lies lowest and the title plate lies
// over them all. Rows of 100 and 80, a gap of 10 and a plate of 50 give a total of 200 and a
// height of 260: the rows start at 0 and 110, and the plate reaches from 200 to 250, with a gap
// above and below it.
engine::Node* LayerGachaResult::getGachaResultRareItemLayer(const Bucket& items, GachaRareItemRarity rarity,
                                                            const Rect& visible) {
    auto* section = engine::make<Node>();
    const float between = gap();
    float total = 0;
    std::vector<Node*> rows;
    for (const GachaRareItemModel* item : items) {
        Node* row = getRareItemLayer(*item, rarity, visible);
        // getRareItemLayer answers a reward it has no row for with an empty node; skipping it here
        // saves its gap too.
        if (row->getContentSize().height <= 0) continue;
        total += row->getContentSize().height + between;
        rows.push_back(row);
    }
    auto* plate = BaseSprite::create("gacha/result/gacha_result_background_title.png");
    const std::string title = gacha_rarity::nameOf(rarity) + "特典 獲得!";
    if (auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(30, FontUtils::FontType::Bold), title,
                                               engine::TextHAlignment::Center)) {
        label->setColor({255, 255, 255});
        label->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(label);
    }
    const float plateHeight = plate->getContentSize().height;
    section->setContentSize({visible.size.width, plateHeight + between + total});
    plate->setPosition(visible.size.width / 2, section->getContentSize().height - plateHeight / 2 - between);
    section->addChild(plate);
    float y = 0;
    for (Node* row : rows) {
        row->setPosition(0, y);
        section->addChild(row);
        y += row->getContentSize().height + between;
    }
    return section;
}

// The first of present, mail, story and character that is set decides the row, so the order
// matters for a reward that holds more than one. A reward with none of them yields a node without
// height, which getGachaResultRareItemLayer drops.
engine::Node* LayerGachaResult::getRareItemLayer(const GachaRareItemModel& item, GachaRareItemRarity rarity,
                                                 const Rect& visible) {
    if (const PresentModel* present = item.getPresent()) return getPresentRow(*present, visible);
    if (item.getMail()) return getLetterRow(visible);
    if (const AlbumStoryModel* story = item.getAlbumStory()) return getStoryRow(*story, rarity, visible);
    if (const CharacterModel* character = item.getCharacter()) return getCharacterRow(*character, rarity, visible);
    return engine::make<Node>();
}

engine::Node* LayerGachaResult::getPresentRow(const PresentModel& present, const Rect& visible) {
    const BaseItemModel* item = present.getItem();
    std::string name = item ? item->getName() : "", text;
    // A null item fails both casts, as does an item of another kind, and text stays empty. The row
    // is built all the same, without a thumbnail if there is no item.
    if (const auto* consumable = dynamic_cast<const ItemModel*>(item)) {
        text = engine::format("アイテム効果 : %d", consumable->getEffect());
    } else if (const auto* avatar = dynamic_cast<const AvatarItemModel*>(item)) {
        text = avatar->getDescription();
    }
    Node* content = UIGenerator::create(PresentRow::kPath, withPlaceholders({name, text}));
    if (content) {
        if (item) gacha_rows::addThumbnail(content, item->getThumbnailImage(), Thumbnail::kTall);
        if (Node* icon = findByTag(content, PresentRow::kPresent))
            icon->runAction(CommonAction::animationPresent(0.2f, 10, 0.8f));
        onTap(content, PresentRow::kReceive, [this] { pushLayer(LayerType::Presentbox); });
    }
    return gacha_rows::makeRow(content, visible.size.width, gacha_rows::rowHeight(Rows::kPresent, PresentRow::kSize),
                               PresentRow::kReceive, scrollView_);
}

// The name comes from the gacha's character and not from the reward's mail, which is why the row
// is not given the reward. The button leads to the mailbox as a whole, not to this letter.
engine::Node* LayerGachaResult::getLetterRow(const Rect& visible) {
    const std::string name =
        ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(gacha().getCharacterID());
    Node* content = UIGenerator::create(LetterRow::kPath, withPlaceholders({name}));
    if (content) onTap(content, LetterRow::kReceive, [this] { pushLayer(LayerType::Mailbox); });
    return gacha_rows::makeRow(content, visible.size.width, gacha_rows::rowHeight(Rows::kLetter, LetterRow::kSize),
                               LetterRow::kReceive, scrollView_);
}

engine::Node* LayerGachaResult::getStoryRow(const AlbumStoryModel& story, GachaRareItemRarity rarity,
                                            const Rect& visible) {
    Node* content = UIGenerator::create(StoryRow::kPath);
    if (content) {
        const int index = gacha_rarity::indexOf(rarity);
        // rewardImages is read with the index that indexOf gives, so a rarity without one goes
        // without a picture.
        if (index >= 0)
            gacha_rows::addThumbnail(content, BaseSprite::create(gacha_rarity::rewardImages(gacha())[index]),
                                     Thumbnail::kBook);
        if (Node* book = findByTag(content, StoryRow::kBook))
            book->runAction(CommonAction::animationPresent(0.2f, 10, 0.8f));
        // Copied out so that the tap callback holds a number and does not depend on the story
        // still being there.
        const int storyId = story.getStoryID();
        onTap(content, StoryRow::kRead, [storyId] { gacha_rows::readSpecialStory(storyId); });
    }
    return gacha_rows::makeRow(content, visible.size.width, gacha_rows::rowHeight(Rows::kStory, StoryRow::kSize),
                               StoryRow::kRead, scrollView_);
}

engine::Node* LayerGachaResult::getCharacterRow(const CharacterModel& character, GachaRareItemRarity rarity,
                                                const Rect& visible) {
    const int id = character.getCharaID();
    const std::vector<int> avatars = AvatarItemDBHelper::getDefaultPriceAvatarsByID(id);
    // The first of the character's default price avatars lends its picture; when none is found the
    // row goes without a thumbnail.
    const AvatarItemModel* avatar = avatars.empty() ? nullptr : AvatarItemDBHelper::getAvatarItem(avatars.front());
    // Asked by rarity here, where isNewGetPiece asks by panel id. It reads the member draw_, so
    // initWithArguments has to set that before it calls addRareItems.
    const bool isNew = gacha_rewards::isNewPiece(gacha(), draw_, rarity);
    const std::string name = character.getCharaName();
    const std::string text =
        isNew ? engine::format("お庭で%sに会えるようになりました!", name.c_str())
              : "既にお庭で彼に会うことができます。\n※お相手アバターは2回目以降は当たっても追加されません。";
    Node* content = UIGenerator::create(CharacterRow::kPath, withPlaceholders({name, text}));
    if (content) {
        if (avatar) gacha_rows::addThumbnail(content, avatar->getThumbnailImage(), Thumbnail::kTall);
        onTap(content, CharacterRow::kMeet, [this, id] {
            pushLayer(LayerType::AvatarChange,
                      VariantMap{{"willShowChangePrice", true}, {"princeId", id}, {"TransitionFromGacha", true}});
        });
    }
    return gacha_rows::makeRow(content, visible.size.width,
                               gacha_rows::rowHeight(Rows::kCharacter, CharacterRow::kSize), CharacterRow::kMeet,
                               scrollView_);
}
