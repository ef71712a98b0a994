// From the notice to the presents that start a new love.
#include "BaseClasses/Tags.h"
#include "BaseClasses/Touchable.h"
#include "Layers/StoryFlow/ColumnPopup.h"
#include "Layers/StoryFlow/InitStoryReceivePresents.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "Layers/StoryFlow/Partner.h"
#include "Layers/StoryFlow/StoryFlowTags.h"
#include "Models/ModelManager.h"
#include "Models/Story/InitStoryModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/Print.h"

using namespace story_flow;

namespace {

constexpr char kWarning[] = "新しい恋をはじめるんだな？\n注意点をかいておくから、くれぐれも注意して進めよ！";
constexpr char kNotes[] =
    "①今のお相手のクイーン度や、ストーリー進行度はリセットされるらしい。\n\n"
    "②エレガンスの数値も、最初のお相手選択時の数値にリセットされるからな。\n\n"
    "③それから、今のお相手のガチャを利用することができなくなる。"
    "同じガチャを利用するには、もう一度、同じお相手を選択する必要があるから注意が必要だな。";
constexpr char kGiftNote[] =
    "\n\n④シークレットエンドクリア後にクイーン度がMAXだともらえるお相手からの特別な贈り物を手に入れるには、"
    "もう一度、同じお相手のクイーン度を0からあげる必要があるみたいだぞ。";

}  // namespace

void MissionPopupManager::showNormalEndGiveupPopup() {
    const std::string route = ModelManager::getInstance()->getUserModel()->getRoute();
    if (route != "a" && route != "b") Print::error("ROUTEエラー");

    auto* popup = ColumnPopup::open(570, getPartnerName() + "との恋を終わります", "give_up");
    popup->hangGuide(kWarning)->hang(kPlate, 15)->hangRow({Popup::kLeftButton, Popup::kRightButton}, 30);
    popup->closeOnTap(Popup::kLeftButton);
    popup->closeOnTap(Popup::kRightButton, engine::guarded(this, [this] { showInitStoryPopup(false); }));
}

void MissionPopupManager::showInitStoryPopup(bool isShort) {
    auto* popup = ColumnPopup::open(isShort ? 800 : 930, "新しい恋をはじめます", "new_love_notice",
                                    {kNotes + std::string(isShort ? "" : kGiftNote)});
    engine::Node* plate = findByTag(popup, kPlate);
    engine::Node* notes = findByTag(popup, kDetail);
    if (plate && notes) plate->setContentSize({plate->getContentSize().width, notes->getContentSize().height + 30});
    popup->hangGuide(kWarning)->hang(kPlate, 15)->hang(kQuestion, 20);
    if (plate && notes) notes->setPosition(plate->getPosition());
    popup->hangRow({Popup::kLeftButton, Popup::kRightButton}, 15);
    bindNewLoveButtons(popup, &MissionPopupManager::didTapResetStoryPopupYesBtn);
    newLoveNotice_ = popup;
}

void MissionPopupManager::bindNewLoveButtons(Popup* popup, void (MissionPopupManager::*yes)()) {
    popup->closeOnTap(Popup::kLeftButton);
    if (auto* button = findByTag<Touchable>(popup, Popup::kRightButton))
        button->setTouchBeganCallback(engine::guarded(this, [this, yes](engine::Node*) { (this->*yes)(); }));
}

void MissionPopupManager::didTapResetStoryPopupYesBtn() {
    auto* popup = ColumnPopup::open(340, "最終確認", "final_confirm", {"本当に新しい恋をはじめますか？"});
    popup->hang(kQuestion, 5)->hangRow({Popup::kLeftButton, Popup::kRightButton}, 15);
    bindNewLoveButtons(popup, &MissionPopupManager::didTapConfirmPopupYesBtn);
    newLoveConfirmation_ = popup;
}

void MissionPopupManager::didTapConfirmPopupYesBtn() {
    VariantList requests;
    Request::append(requests, {"initStory", "status", "item", "specialStory"});
    sendBatch(this, std::move(requests), {.done = [this] { initStoryOnRequest(); }});
}

void MissionPopupManager::initStoryOnRequest() {
    if (newLoveNotice_) newLoveNotice_->hide();
    if (newLoveConfirmation_) newLoveConfirmation_->hide();
    const InitStoryModel* answer = ModelManager::getInstance()->getInitStoryModel();
    Popup* presents = InitStoryReceivePresents::createWithItems(answer->getItems());
    presents->closeOnTap(InitStoryReceivePresents::kOkBtn, carryOn());
    presents->show();
}
