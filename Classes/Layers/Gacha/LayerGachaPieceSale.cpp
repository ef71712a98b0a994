// The sale of spare hearts: the popup that asks how many, the request, and the popup that tells what they brought.

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Gacha/GachaRarities.h"
#include "Layers/Gacha/LayerGachaPieceCollection.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/SendBatch.h"
#include "layouts/gacha/gacha.h"

#include "layouts/gacha/places.h"
namespace {

using Sell = json::gacha::PieceSold;
using Done = json::gacha::PieceSoldDone;
constexpr char kTitle[] = "ハート売却";
/// The sale of the pieces listed, some copies of each.
constexpr char kSellChosen[] = "2";
using Sale = layout::gacha::PieceSale;

std::string thumbnailOf(const GachaPanelModel& panel) {
    return "gacha/thumbnail/panel/" + panel.getPanelThumbnailImage();
}

}  // namespace

// The rarity's name goes in the brackets; a panel whose type has none is told apart by its own
// description.
std::string LayerGachaPieceCollection::pieceName(const GachaPanelModel& panel) const {
    const std::string rarity = gacha_rarity::nameOf(panel.getPanelType());
    return gacha_->getGachaName() + "(" + (rarity.empty() ? panel.getDescription() : rarity) + ")";
}

// Opens the popup for one heart, with one copy as the first amount. At a price of 30 and 500 gold
// it shows 500 before and 530 after. Taps outside sell mode or while a popup is still open are
// ignored, so selectedPanelId_ cannot change under an open popup.
void LayerGachaPieceCollection::onPushSellPieceButton(int panelId) {
    if (!isSellMode_ || sellPopup_) return;
    selectedPanelId_ = panelId;
    const GachaPanelModel& panel = *gacha_->getGachaPanelModelByPanelID(panelId);
    const int price = panel.getPoint();
    Popup* popup = Popup::open<Sell>(kTitle, {thumbnailOf(panel), pieceName(panel), price, panel.getPanelCount(),
                                              stores::gold(), stores::gold() + price});
    if (!popup) return;
    popup->hideCloseButton();
    sellPopup_ = popup;
    const Rect spot = spotRect(Sale::kPath, Sale::kInput, {});
    // One less than the held count goes in, so that a copy always remains: with five held, four
    // can be sold.
    auto* input = NumberInput::create(spot.size, panel.getPanelCount() - 1, 1, 1, 1);
    input->setDelegate(this);
    input->setPosition(spot.origin);
    popup->addPart(input);
    sellInput_ = input;
    popup->closeOnTap(Sell::kCancel);
    // The amount is read at the moment of the tap, not when the popup opens.
    onTap(popup, Sell::kSell, [this] {
        if (sellInput_) sellPiece(selectedPanelId_, sellInput_->getNumber());
    });
}

// Works out the gold after the sale anew from the chosen number: three copies at 30 on top of 500
// gold give 590. The popup may already be gone when the input reports, hence the guard.
void LayerGachaPieceCollection::onPushNumberInputButton(NumberInput* input, NumberInputButtonType) {
    if (!sellPopup_) return;
    const int price = gacha_->getGachaPanelModelByPanelID(selectedPanelId_)->getPoint();
    setText(sellPopup_.get(), Sell::kGoldAfter, std::to_string(input->getNumber() * price + stores::gold()));
}

void LayerGachaPieceCollection::sellPiece(int panelId, int count) {
    // Kept for didSellPiece, which needs the amount once the answer has come.
    sellCount_ = count;
    const VariantMap sold{{protocol::key::kPanelId, panelId}, {protocol::key::kPanelCount, count}};
    // The request takes a list of pieces, here with a single entry. The status and the gachas are
    // asked for in the same batch, so the counts and the gold are new when didSellPiece runs.
    VariantList batch{Request::getRequestParam(action::kSellPiece, {{protocol::key::kPanelSellType, kSellChosen},
                                                                    {protocol::key::kSellPanels, VariantList{sold}}})};
    Request::append(batch, {action::kStatus, action::kGetGacha, action::kStatus});
    sendBatch(this, std::move(batch), {.done = [this] { didSellPiece(); }});
}

void LayerGachaPieceCollection::didSellPiece() {
    // The counts come with the refreshed gachas, which replace the records held until now.
    gacha_ = ModelManager::getInstance()->getGachaDataManager()->getGachaModelByGachaID(gacha_->getGachaID());
    // Must follow the exchange of gacha_, as the redraw reads its counts from there.
    redrawSellPieceLayer();
    if (sellPopup_) sellPopup_->hide();

    const GachaPanelModel& panel = *gacha_->getGachaPanelModelByPanelID(selectedPanelId_);
    // stores::gold() already includes the proceeds here, so the earlier balance is found by
    // subtraction: three copies at 30 gain 90, and 590 now means 500 before.
    const int gained = sellCount_ * panel.getPoint();
    Popup* popup = Popup::open<Done>(kTitle, {thumbnailOf(panel), pieceName(panel), panel.getPoint(),
                                              panel.getPanelCount(), gained, stores::gold() - gained, stores::gold()});
    if (!popup) return;
    popup->hideCloseButton();
    popup->closeOnTap(Done::kOk);
    donePopup_ = popup;
}

// Matches panels to controls by id and passes over a panel that had no controls when the grid was
// built. A heart that went from three copies to one shows ×1 and its button is switched off.
void LayerGachaPieceCollection::redrawSellPieceLayer() {
    for (const auto& panel : gacha_->getGachaPanels()) {
        const auto found = sales_.find(panel->getPanelId());
        if (found == sales_.end()) continue;
        // Covers stay as they are: a sale always leaves a copy.
        if (found->second.count) found->second.count->setString(countText(panel->getPanelCount()));
        if (found->second.sell) setSellable(*found->second.sell, panel->getPanelCount() > 1);
    }
}
