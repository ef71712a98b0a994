/*
 * Lays the pieces of a gacha out in a grid and covers it, in sell mode, with a second layer of
 * counts and sell buttons. The two layers share size and position, so addPiece can use one set of
 * coordinates for a heart and for its sale controls. The controls are kept in sales_ by panel id,
 * which lets a sale update them without rebuilding the grid. onPushSellButton switches the mode
 * and fades the upper layer; a sell button leads on to onPushSellPieceButton.
 */
#include "Layers/Gacha/LayerGachaPieceCollection.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CascadeOpacityLayer.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Gacha/GachaRarities.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NinePatch.h"
#include "layouts/gacha/places.h"

namespace {

using Collection = layout::gacha::PieceCollection;

namespace act = engine::act;

constexpr int kColumns = 4;
// Sets the height of the grid, not a limit on the number of hearts.
constexpr int kRows = 3;
constexpr float kThumbnailScale = 0.99f;
constexpr float kFadeSeconds = 0.3f;
constexpr Color3B kPink{255, 69, 128};
constexpr Color3B kBrown{95, 49, 3};
constexpr char kSellModeButton[] = "gacha/piece_collection/gacha_piece_collection_button_sell.png";
constexpr char kLeaveSellModeButton[] = "gacha/piece_collection/gacha_piece_collection_button_back.png";
constexpr char kHint[] = "2つ以上持っているハートは売ることができるよ!";
constexpr char kSellHint[] = "売りたいハートを選んでね!";

/// The cover of a heart not yet won: the rarity's, or the common heart's with its number.
std::string coverOf(const GachaPanelModel& panel) {
    const std::string rare = gacha_rarity::coverImage(panel.getPanelType());
    return rare.empty() ? engine::format("gacha/piece_collection/heart_icon/gacha_piece_collection_heart_icon_%d.png",
                                         panel.getPanelNo())
                        : rare;
}

}  // namespace

std::string LayerGachaPieceCollection::countText(int held) {
    return engine::format("×%d", held);
}

// A null gacha fails the init, so the other methods can count on gacha_ being set.
bool LayerGachaPieceCollection::initWithGachaModel(GachaModel* gacha, Size size) {
    if (!Layer::init() || !gacha) return false;
    gacha_ = gacha;
    setContentSize(size);
    Node* title = place(this, BaseSprite::create("gacha/piece_collection/gacha_piece_collection_title.png"), {});
    auto* background =
        place(this, BaseSprite::create("gacha/piece_collection/gacha_piece_collection_background_pieces.png"), {});
    arrange(Collection::kPath, {{Collection::kTitle, title}, {Collection::kBoard, background}});
    Node* grid = addGrid(background);

    auto* frame = BaseSprite::create("gacha/piece_collection/gacha_piece_collection_frame.png");
    // One factor from the widths serves both directions: a grid 600 wide and a frame 500 wide give
    // 1.2, and the frame's height grows by the same 1.2.
    frame->setScale(grid->getContentSize().width / frame->getContentSize().width);
    place(background, frame, grid->getPosition());
    addHint();

    auto* button = KRTButton::create(kSellModeButton, kSellModeButton, "", 0, SEButtonType::OK);
    // Level with the hint's plate, clear of the lace on top of the navigation.
    sellModeButton_ = place(this, button, {});
    arrange(Collection::kPath, {{Collection::kSellMode, sellModeButton_}});
    onTap(button, [this] { onPushSellButton(); });
    return true;
}

// Measures a sprite that is never added to the scene. The first panel's picture stands for them
// all, so the grid fits only if the thumbnails share one size. The bounding box includes the
// scale: a picture 100 wide counts as 99.
Size LayerGachaPieceCollection::cellSize() const {
    const auto& panels = gacha_->getGachaPanels();
    auto* sample =
        BaseSprite::create(panels.empty() ? "gacha/piece_collection/heart_icon/gacha_piece_collection_heart_icon.png"
                                          : "gacha/thumbnail/panel/" + panels.front()->getPanelThumbnailImage());
    sample->setScale(kThumbnailScale);
    return sample->getBoundingBox().size;
}

// The sale layer has to exist before the loop over the panels, because addPiece puts its counts
// and buttons into sellLayer_.
engine::Node* LayerGachaPieceCollection::addGrid(Node* background) {
    const Size cell = cellSize();
    auto* grid = engine::make<engine::Layer>();
    grid->setContentSize({cell.width * kColumns, cell.height * kRows});
    arrange(Collection::kPath, {{Collection::kGrid, place(background, grid, {})}});

    // Cascading opacity lets one fade on this layer carry the counts, the buttons and the veil
    // with it.
    auto* sellLayer = CascadeOpacityLayer::create();
    sellLayer->setContentSize(grid->getContentSize());
    sellLayer->setVisible(false);
    place(background, sellLayer, grid->getPosition());
    sellLayer_ = sellLayer;
    // The veil is added before the controls and lies between them and the hearts, which keeps the
    // counts readable.
    if (auto* veil = engine::NinePatch::create(
            "common/nine_patch/nine_patch_background/nine_patch_background_white_2_rect.png")) {
        veil->setContentSize(sellLayer->getContentSize());
        place(sellLayer, veil, {sellLayer->getContentSize().width / 2, sellLayer->getContentSize().height / 2});
    }

    const auto& panels = gacha_->getGachaPanels();
    // Index 5 lands in row 2, column 2: 5 / 4 + 1 and 5 % 4 + 1.
    for (int index = 0; index < static_cast<int>(panels.size()); ++index) {
        // Rows of four from the top left; a thirteenth heart and beyond go on below the grid.
        addPiece(*grid, *panels[index], index / kColumns + 1, index % kColumns + 1);
    }
    return grid;
}

// Adds one heart to the grid and its count and sell button to the sale layer. Row and column count
// from 1.
void LayerGachaPieceCollection::addPiece(Node& grid, const GachaPanelModel& panel, int row, int column) {
    auto* thumbnail = BaseSprite::create("gacha/thumbnail/panel/" + panel.getPanelThumbnailImage());
    thumbnail->setScale(kThumbnailScale);
    thumbnail->setTag(panel.getPanelId());
    const Size own = thumbnail->getBoundingBox().size;
    // y grows upwards, so rows are taken off the grid's height. With hearts of 100 by 100 in a
    // grid 300 high, row 2, column 3 has its top left corner at 200, 200.
    const Vec2 topLeft{own.width * (column - 1), grid.getContentSize().height - own.height * (row - 1)};
    place(&grid, thumbnail, topLeft, anchor::kTopLeft);
    if (panel.getPanelCount() < 1) {
        // The cover is a child of the scaled thumbnail, so it is centred by the unscaled content
        // size and shrinks with its parent.
        const Size inner = thumbnail->getContentSize();
        place(thumbnail, BaseSprite::create(coverOf(panel)), {inner.width / 2, inner.height / 2});
    }

    // Creates the entry on first use; the reference stays valid because a std::map does not move
    // its elements.
    SaleControls& controls = sales_[panel.getPanelId()];
    const Vec2 top = topLeft + Vec2(own.width / 2, 0);
    if (auto* count = BaseLabel::createWithTTF(FontUtils::getConfig(44, FontUtils::FontType::Bold),
                                               countText(panel.getPanelCount()), engine::TextHAlignment::Center)) {
        count->setColor(kPink);
        controls.count = place(sellLayer_.get(), count, top, anchor::kTop);
    }
    auto* sell =
        KRTButton::create("gacha/piece_collection/gacha_piece_collection_button_sell_on.png",
                          "gacha/piece_collection/gacha_piece_collection_button_sell_on.png",
                          "gacha/piece_collection/gacha_piece_collection_button_sell_off.png", 0, SEButtonType::OK);
    sell->setTag(panel.getPanelId());
    // The button hangs directly below the count, or moves up to the heart's top edge when there is
    // no count.
    const float countHeight = controls.count ? controls.count->getContentSize().height : 0;
    controls.sell = place(sellLayer_.get(), sell, top - Vec2(0, countHeight), anchor::kTop);
    // The last copy cannot be sold: two held turn the button on, one or none leave it off.
    setSellable(*sell, panel.getPanelCount() > 1);
    // The id is captured instead of the panel, since didSellPiece replaces the gacha's records
    // while this button lives on.
    onTap(sell, [this, id = panel.getPanelId()] { onPushSellPieceButton(id); });
}

// Called when the button is made and again after a sale. The old label goes first, otherwise each
// call would lay another one over it.
void LayerGachaPieceCollection::setSellable(KRTButton& button, bool isSellable) {
    button.setTouchEnable(isSellable);
    if (Node* label = button.getLabel()) label->removeFromParent();
    button.addCenterLabel(26, "売却", {255, 255, 255, 255}, FontUtils::FontType::Regular);
}

void LayerGachaPieceCollection::addHint() {
    auto* plate =
        engine::NinePatch::create("common/nine_patch/nine_patch_background/nine_patch_background_white_4_round_25.png");
    // Without the plate there is no hint either, and hint_ stays empty, which onPushSellButton
    // allows for.
    if (!plate) return;
    arrange(Collection::kPath, {{Collection::kHintPlate, place(this, plate, {})}});
    if (auto* hint = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), kHint,
                                              engine::TextHAlignment::Left)) {
        hint->setColor(kBrown);
        hint_ = place(plate, hint, {});
        arrange(Collection::kPath, {{Collection::kHint, hint_}});
    }
}

// Touches the opacity only; visibility remains with onPushSellButton.
void LayerGachaPieceCollection::showSellModeAsItIs() {
    if (sellLayer_) sellLayer_->setOpacity(isSellMode_ ? 255 : 0);
}

// Switches sell mode and brings the layer, the button's picture and the hint into line with it.
// The mode changes at once, before the fade has run, so a sell button tapped during the fade-out
// no longer opens its popup.
void LayerGachaPieceCollection::onPushSellButton() {
    if (!sellLayer_ || !sellModeButton_) return;
    isSellMode_ = !isSellMode_;
    // A quick second tap may come while the fade-out still runs. Its closing hide would otherwise
    // take the layer away again after sell mode has been switched back on.
    sellLayer_->stopAllActions();
    if (isSellMode_) {
        sellLayer_->setVisible(true);
        // The fade-in starts from nothing, even where a broken-off fade-out had left the layer
        // half visible.
        sellLayer_->setOpacity(0);
        sellLayer_->runAction(act::fadeIn(kFadeSeconds));
    } else {
        // Hiding comes last, so the layer stays visible for the length of its fade.
        sellLayer_->runAction(act::sequence({act::fadeOut(kFadeSeconds), act::hide()}));
    }
    const char* image = isSellMode_ ? kLeaveSellModeButton : kSellModeButton;
    sellModeButton_->changeSprite(image, image, "");
    if (hint_) hint_->setString(isSellMode_ ? kSellHint : kHint);
}
