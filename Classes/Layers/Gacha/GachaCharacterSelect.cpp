#include "Layers/Gacha/GachaCharacterSelect.h"

#include "Layers/Gacha/LayerGacha.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "engine/actions/Actions.h"

namespace {

namespace act = engine::act;
constexpr char kArrow[] = "gacha/top/gacha_top_other_character_select_down_arrow.png";
constexpr float kTop = 125, kBottom = 90, kThumbnailWidth = 90, kRowHeight = 100;
constexpr int kThumbnail = 101;

BaseSprite* makeArrow(Vec2 position, Vec2 anchor, float bob) {
    auto* arrow = BaseSprite::create(kArrow);
    arrow->setAnchorPoint(anchor);
    arrow->setPosition(position);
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
    const Size size = getContentSize();
    auto* up = makeArrow({size.width / 2, size.height - kTop}, anchor::kBottom, 5);
    up->setFlippedY(true);
    addChild(up);
    upArrow_ = up;

    auto* table = engine::TableView::create(this, {size.width - 15 - 5, size.height - kTop - kBottom});
    table->setPosition(15, kBottom);
    table->setDelegate(this);
    addChild(table);
    table_ = table;
    table->reloadData();

    auto* down = makeArrow({size.width / 2, kBottom}, anchor::kTop, -5);
    addChild(down);
    downArrow_ = down;
    updateArrows();
    return true;
}

Size GachaCharacterSelect::cellSizeForTable(engine::TableView* table) {
    return {table->getViewSize().width, kRowHeight};
}

engine::TableViewCell* GachaCharacterSelect::tableCellAtIndex(engine::TableView* table, int index) {
    auto* cell = table->dequeueCell<engine::TableViewCell>();
    const std::string thumbnail = thumbnailOf(characters_[index]);
    if (!cell) {
        cell = engine::TableViewCell::create();
        auto* image = BaseSprite::create(thumbnail);
        if (image->getContentSize().width > 0) image->setScale(kThumbnailWidth / image->getContentSize().width);
        image->setPosition(table->getViewSize().width / 2, kRowHeight / 2);
        image->setTag(kThumbnail);
        cell->addChild(image);
    } else if (auto* image = dynamic_cast<BaseSprite*>(cell->getChildByTag(kThumbnail))) {
        image->setTexture(thumbnail);
    }
    return cell;
}

void GachaCharacterSelect::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!owner_ || !owner_->getIsDidFinishSelectOtherCharacterGacha()) return;
    owner_->selectOtherCharacterGacha(characters_[cell->getIdx()]);
}

void GachaCharacterSelect::updateArrows() {
    if (!table_ || !upArrow_ || !downArrow_) return;
    const float view = table_->getViewSize().height, content = table_->getContainerSize().height;
    if (view >= content) {
        upArrow_->setVisible(false);
        downArrow_->setVisible(false);
        return;
    }
    const float y = table_->getContentOffset().y;
    upArrow_->setVisible(y != view - content);
    downArrow_->setVisible(y != 0);
}
