/*
 * Shows a scrolling column of character thumbnails with a bobbing arrow above and below it. The
 * object is both data source and delegate of its table: it supplies the cells from characters_ and
 * passes a touched one's character on to the owner. The arrows tell whether there is more to
 * scroll to, and updateArrows works that out from the table's offset.
 */
#include "Layers/Gacha/GachaCharacterSelect.h"

#include "BaseClasses/Arrangement.h"
#include "Layers/Gacha/LayerGacha.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "engine/actions/Actions.h"
#include "layouts/gacha/places.h"

namespace {

namespace act = engine::act;
constexpr char kArrow[] = "gacha/top/gacha_top_other_character_select_down_arrow.png";
using Places = layout::gacha::CharacterSelect;
constexpr int kThumbnail = 101;

BaseSprite* makeArrow(Vec2 position, Vec2 anchor, float bob) {
    auto* arrow = BaseSprite::create(kArrow);
    arrow->setAnchorPoint(anchor);
    arrow->setPosition(position);
    // Both moves go to fixed positions, not by an amount, so the arrow does not drift over many
    // rounds. One round takes 0.6 seconds; a negative bob dips downwards.
    arrow->runAction(
        act::repeatForever(act::sequence({act::moveTo(0.3f, position + Vec2(0, bob)), act::moveTo(0.3f, position)})));
    return arrow;
}

std::string thumbnailOf(int character) {
    const CharacterModel* model =
        ModelManager::getInstance()->getCharacterDataManager()->getCharacterModelByCharacterID(character);
    return model ? model->getThumbnailImage() : "";
}

}  // namespace

GachaCharacterSelect* GachaCharacterSelect::createWithGachaCharaters(std::vector<int> characters, LayerGacha* owner) {
    return engine::makeWith<GachaCharacterSelect>(&GachaCharacterSelect::initWithGachaCharaters, std::move(characters),
                                                  owner);
}

bool GachaCharacterSelect::initWithGachaCharaters(std::vector<int> characters, LayerGacha* owner) {
    if (!init("gacha/top/gacha_top_other_character_select_background.png", true)) return false;
    characters_ = std::move(characters);
    owner_ = owner;
    const Rect frame{{}, getContentSize()};
    auto* up = makeArrow(spotRect(Places::kPath, Places::kUp, frame).origin, anchor::kBottom, 5);
    // Both arrows use the picture of the down arrow, so the upper one is turned over.
    up->setFlippedY(true);
    addChild(up);
    upArrow_ = up;

    const Rect list = spotRect(Places::kPath, Places::kList, frame);
    auto* table = engine::TableView::create(this, list.size);
    table->setPosition(list.origin);
    table->setDelegate(this);
    addChild(table);
    table_ = table;
    table->reloadData();

    auto* down = makeArrow(spotRect(Places::kPath, Places::kDown, frame).origin, anchor::kTop, -5);
    addChild(down);
    downArrow_ = down;
    // The call is needed here because updateArrows returns early until the table and both arrows
    // exist, and the table was loaded before the lower arrow was made.
    updateArrows();
    return true;
}

Size GachaCharacterSelect::cellSizeForTable(engine::TableView* table) {
    return {table->getViewSize().width, spotRect(Places::kPath, Places::kRow, {}).size.height};
}

engine::TableViewCell* GachaCharacterSelect::tableCellAtIndex(engine::TableView* table, int index) {
    auto* cell = table->dequeueCell<engine::TableViewCell>();
    const std::string thumbnail = thumbnailOf(characters_[index]);
    // A new cell gets its picture, scale and tag once; a reused one only changes its texture.
    if (!cell) {
        cell = engine::TableViewCell::create();
        auto* image = BaseSprite::create(thumbnail);
        const Rect row{{}, cellSizeForTable(table)};
        const Rect picture = spotRect(Places::kPath, Places::kPicture, row);
        // Fits the width to the layout's spot: a picture 200 wide in a spot of 100 gets 0.5. A
        // picture without width keeps its scale, which avoids a division by zero.
        if (image->getContentSize().width > 0) image->setScale(picture.size.width / image->getContentSize().width);
        image->setPosition(picture.center());
        image->setTag(kThumbnail);
        cell->addChild(image);
    } else if (auto* image = dynamic_cast<BaseSprite*>(cell->getChildByTag(kThumbnail))) {
        image->setTexture(thumbnail);
    }
    return cell;
}

void GachaCharacterSelect::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // Touches are dropped while the owner has not finished the previous choice, or when there is
    // no owner.
    if (!owner_ || !owner_->getIsDidFinishSelectOtherCharacterGacha()) return;
    owner_->selectOtherCharacterGacha(characters_[cell->getIdx()]);
}

void GachaCharacterSelect::updateArrows() {
    if (!table_ || !upArrow_ || !downArrow_) return;
    const float view = table_->getViewSize().height, content = table_->getContainerSize().height;
    // Everything fits, so there is nothing to scroll to in either direction.
    if (view >= content) {
        upArrow_->setVisible(false);
        downArrow_->setVisible(false);
        return;
    }
    // The offset runs from view - content at the top to 0 at the bottom. With a view of 300 and a
    // content of 500, -200 shows only the lower arrow, -100 both and 0 only the upper one.
    const float y = table_->getContentOffset().y;
    upArrow_->setVisible(y != view - content);
    downArrow_->setVisible(y != 0);
}
