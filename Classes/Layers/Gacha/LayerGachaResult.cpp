/*
 * Builds the screen that shows the hearts of the last draw, then runs the popups for its rare
 * rewards. initWithArguments takes the draw from the data manager, lays out buttons, points,
 * hearts and rare rewards, and creates the popup chain, which waits for the end of the incoming
 * transition. A tap on a heart opens its detail popup. The way on to the collection runs through a
 * flag: the popup's button sets opensCollection_ and hides the popup, and popupRemoved then
 * changes the screen.
 */
#include "Layers/Gacha/LayerGachaResult.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Gacha/GachaRarities.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Gacha/GachaRewards.h"
#include "Models/ModelManager.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/gacha/gacha.h"

#include "layouts/gacha/places.h"
namespace {

using PieceDetail = json::gacha::GachaResultPieceDetail;
using NewPieceDetail = json::gacha::GachaResultPieceDetailNew;
using Places = layout::gacha::ResultPlaces;
constexpr int kColumns = 5;
constexpr float kIconScale = 0.6f;

}  // namespace

bool LayerGachaResult::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!initDrawScreen(std::move(arguments), scene)) return false;
    draw_ = ModelManager::getInstance()->getGachaDataManager()->getGachaPlayModel();
    // An empty draw stands in when the manager has none, so the code below can read draw_ without
    // checks; with no panels the block of hearts is left out.
    if (!draw_) draw_ = engine::make<GachaPlayModel>();
    const Rect screen{0, 0, getContentRect().size.width, getLayerSize().height};

    const Vec2 buttonsFoot = spotRect(Places::kPath, Places::kPlayButtons, screen).origin;
    // Half the height lifts the point from the foot of the buttons to their middle.
    addPlayButtons(buttonsFoot + Vec2(0, layout::gacha::PlayButtons::kSize.height / 2), false);
    if (Node* points = addPoints<layout::gacha::ResultPoints>())
        arrange(Places::kPath, {{Places::kPoints, points}}, screen);
    if (!draw_->getPanelList().empty()) {
        Node* pieces = getGachaResultPieceLayer(draw_->getPanelList());
        arrange(Places::kPath, {{Places::kPieces, pieces}}, screen);
        addChild(pieces);
    }
    addRareItems(*draw_, spotRect(Places::kPath, Places::kRareItems, screen).origin);

    chain_ = GachaGetRareItemPopups::createWithGachaPlayModel(draw_, gacha().getGachaID());
    chain_->setDelegate(this);
    return true;
}

void LayerGachaResult::didFinishTransitionLayerAnimation(bool incoming) {
    // Once the chain has finished, chain_ is null, so coming in again brings no popups a second
    // time.
    if (incoming && chain_) chain_->showPopup();
}

void LayerGachaResult::onPushTitleBarBackButton(Ref*) {
    replaceLayer(LayerType::GachaDetail, VariantMap{{"GachaID", gacha().getGachaID()}});
}

void LayerGachaResult::gachaGetRareItemPopupsDidFinishShowAllPopups() {
    // The chain is still in its own call: let it go once that has returned.
    scheduleOnce("chain", 0, [this](float) { chain_ = nullptr; });
}

engine::Node* LayerGachaResult::getGachaResultPieceLayer(const RefList<GachaPanelModel>& drawn) {
    auto* layer = engine::make<Node>();
    auto* background = BaseSprite::create("gacha/result/gacha_result_background_pieces.png");
    const Size box = background->getContentSize();
    layer->setContentSize({getContentRect().size.width, box.height});
    background->setPosition(layer->getContentSize().width / 2, box.height / 2);
    layer->addChild(background);

    auto* plate = BaseSprite::create("gacha/result/gacha_result_background_title.png");
    arrange(Places::kPath, {{Places::kPlate, plate}}, {{}, box});
    background->addChild(plate);
    if (auto* title = BaseLabel::createWithTTF(FontUtils::getConfig(30, FontUtils::FontType::Bold), "獲得ハート",
                                               engine::TextHAlignment::Center)) {
        title->setColor({255, 255, 255});
        title->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        plate->addChild(title);
    }

    const Rect area = spotRect(Places::kPath, Places::kHearts, {{}, box});
    // Held in a local so that the iterator from find and panels.end() belong to the same list.
    const RefList<GachaPanelModel> panels = gacha().getGachaPanels();
    // All three count from 1 and describe the cell of the next icon. After the fifth icon placed
    // is 6, so row becomes 2 and column (1 - 2) * 5 + 6 = 1.
    int row = 1, column = 1, placed = 1;
    for (const auto& hit : drawn) {
        const auto panel = std::ranges::find(panels, hit->getPanelId(), &GachaPanelModel::getPanelId);
        const std::string thumbnail = panel == panels.end() ? "" : (*panel)->getPanelThumbnailImage();
        // One icon for each time the panel was drawn: a count of 3 fills three cells.
        for (int copy = 0; copy < hit->getPanelCount(); ++copy) {
            auto* icon = ExpandTouchableSprite::create("gacha/thumbnail/panel/" + thumbnail, true);
            icon->setScale(kIconScale);
            icon->setAnchorPoint(anchor::kTopLeft);
            icon->setTag(hit->getPanelId());
            const int panelId = hit->getPanelId();
            onTap(icon, [this, panelId] { onPushPieceIcon(panelId); });
            const float w = icon->getContentSize().width * kIconScale, h = icon->getContentSize().height * kIconScale;
            // Two rows of five, with even gaps around them.
            const float gapX = (area.size.width - kColumns * w) / (kColumns + 1);
            // Worked out for two rows: in an area 400 high with icons 140 high, each gap is (400 -
            // 280) / 3 = 40. The area thus has room for ten icons.
            const float gapY = (area.size.height - 2 * h) / 3;
            icon->setPosition(area.minX() + column * gapX + (column - 1) * w, area.maxY() - row * gapY - (row - 1) * h);
            background->addChild(icon);
            if (isNewGetPiece(panelId)) {
                auto* mark = BaseSprite::create("gacha/result/gacha_result_icon_new.png");
                // The mark is a child of the icon and shrinks with it: 1.5 * 0.6 leaves it at 0.9
                // of its own size on the background.
                mark->setScale(1.5f);
                mark->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
                icon->addChild(mark);
            }
            ++placed;
            if (placed / kColumns >= 1 && placed % kColumns == 1) ++row;
            column = (1 - row) * kColumns + placed;
        }
    }
    return layer;
}

bool LayerGachaResult::isNewGetPiece(int panelId) const {
    return gacha_rewards::isNewPiece(gacha(), draw_, panelId);
}

void LayerGachaResult::onPushPieceIcon(int panelId) {
    const GachaPanelModel* panel = gacha().getGachaPanelModelByPanelID(panelId);
    const std::string rarity = gacha_rarity::nameOf(panel->getPanelType());
    // A panel type without a rarity name shows the panel's description in the brackets instead.
    const std::string name = gacha().getGachaName() + "(" + (rarity.empty() ? panel->getDescription() : rarity) + ")";
    const VariantMap placeholders =
        withPlaceholders({name, "gacha/thumbnail/panel/" + panel->getPanelThumbnailImage(), panel->getPoint()});
    const bool isNew = isNewGetPiece(panelId);
    Popup* popup = isNew ? Popup::createTemplateFor<NewPieceDetail>("ハート詳細")
                         : Popup::createTemplateFor<PieceDetail>("ハート詳細");
    if (!popup) return;
    popup->setDelegate(this);
    Node* content = UIGenerator::create(isNew ? NewPieceDetail::kPath : PieceDetail::kPath, placeholders);
    if (content) popup->addPart(content);
    if (!isNew && content) {
        onTap(content, PieceDetail::kSell, [this] {
            // Only notes the wish; the screen changes when popupRemoved is called.
            opensCollection_ = true;
            if (piecePopup_) piecePopup_->hide();
        });
    }
    piecePopup_ = popup;
    popup->show();
}

void LayerGachaResult::popupRemoved(Popup*) {
    piecePopup_ = nullptr;
    // Reading the flag also clears it, so closing a later popup without the button goes nowhere.
    if (!std::exchange(opensCollection_, false)) return;
    pushLayer(LayerType::GachaCollection, VariantMap{{"GachaID", gacha().getGachaID()}});
}
