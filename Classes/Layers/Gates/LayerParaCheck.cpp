/*
 * Shows how much elegance is missing and offers two ways to get it: using an item, or training in
 * the mini games. Closing a popup or using an item leads to popupRemoved, which either updates the
 * numbers or completes the mission. On the first visit a guide of two steps runs on top; didAppear
 * sets up the first step and goNextStep the second.
 */
#include "Layers/Gates/LayerParaCheck.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Gates/GateParts.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/gates/gates.h"

namespace {
using Panel = layout::gates::EleganceShort;
using Guide = layout::gates::EleganceGuide;
constexpr auto kGuide = UserConfig::TutorialFirstAccessType::ParameterCheck;
}  // namespace

bool LayerParaCheck::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!initGate(std::move(arguments), scene, kCommonFrame)) return false;
    panel_ = addScene(Panel::kPath, {layout::gates::EleganceScene::kLighterOwnPan,
                                     FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown)});
    if (auto* button = findByTag<KRTButton>(panel_, Panel::kUseItem))
        button->setTouchBeganCallback([this](Node*) { didTapUseItemBtn(); });
    if (auto* button = findByTag<KRTButton>(panel_, Panel::kTraining))
        button->setTouchBeganCallback([this](Node*) { replaceLayer(LayerType::MiniGameTop); });
    refresh();
    return true;
}

void LayerParaCheck::refresh() {
    refreshOwnValue();
    // Required minus owned: 500 required and 380 owned shows 120. The value stays positive as long
    // as callers refresh while the player falls short, as popupRemoved does.
    setText(panel_, Panel::kShortfall, std::to_string(getRequiredElegance() - getElegance()));
    // Repeated after each change of the number, because the words on both sides are lined up
    // against it and its width changes with its digits.
    gate::flank(panel_, Panel::kLead, Panel::kShortfall, Panel::kTail,
                partNumber(Panel::kPath, Panel::kShortfall, "flank").value_or(0));
}

void LayerParaCheck::didTapUseItemBtn() {
    // Enough already: the completion was given up after an error, and must not cost another item.
    if (getElegance() >= getRequiredElegance()) return completeMission();
    ItemPopupManager* items = ItemPopupManager::getInstance();
    items->setDelegate(this);
    items->setIsShowConfirmPopup();
    items->showUseItemFlow(ItemLv::EleganceUp, this);
}

void LayerParaCheck::popupRemoved(Popup*) {
    // Exactly the required elegance completes the mission, the same limit as in
    // LayerEntryParaCheck.
    getElegance() < getRequiredElegance() ? refresh() : completeMission();
}

void LayerParaCheck::didAppear() {
    // The mark is set in finishedTutorial, so a guide that was left before its end starts again
    // next time.
    if (UserConfig::getInstance()->getFirstAccess(kGuide)) return;
    tutorial_ = TutorialBaseLayer::createWithType(kGuide);
    tutorial_->setDelegate(this);
    tutorial_->setStepCount(2);
    // The highlight is set before explain, which places the arrow relative to the effect's
    // rectangle.
    if (Node* balloon = getRequiredBalloon()) tutorial_->setRectByNode(balloon);
    explain(Guide::kBalloonGuide, Guide::kBalloonArrow);
    tutorial_->show(getParentScene());
}

void LayerParaCheck::goNextStep(int step) {
    // Step 1 was prepared in didAppear; the second is the last of the two set there.
    if (step != 2) return;
    // Moves the highlight to the panel first, so that the arrow lands by the new hole and not by
    // the balloon.
    tutorial_->setStencilRect(spotRect(Guide::kPath, Guide::kPanelHole, panel_->getBoundingBox()));
    explain(Guide::kPanelGuide, Guide::kPanelArrow);
}

void LayerParaCheck::explain(int standing, int arrow) {
    tutorial_->speakAt(spotRect(Guide::kPath, standing, {{}, getLayerSize()}).origin);
    tutorial_->pointArrow(TutorialBaseLayer::arrowType::DownRight,
                          spotRect(Guide::kPath, arrow, tutorial_->getEffectRect()).origin);
}

void LayerParaCheck::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
