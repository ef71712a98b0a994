#include "Layers/Gates/LayerParaCheck.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Gates/GateParts.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/UserConfig.h"

namespace {
using Panel = layout::gates::EleganceShort;
constexpr auto kGuide = UserConfig::TutorialFirstAccessType::ParameterCheck;
}  // namespace

bool LayerParaCheck::initWithArguments(VariantMap arguments, SceneMain* scene) {
    if (!initGate(std::move(arguments), scene, Frame::StatusAndNavigation)) return false;
    panel_ = addScene(Panel::kPath, {60, FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown)});
    if (auto* button = findByTag<KRTButton>(panel_, Panel::kUseItem))
        button->setTouchBeganCallback([this](Node*) { didTapUseItemBtn(); });
    if (auto* button = findByTag<KRTButton>(panel_, Panel::kTraining))
        button->setTouchBeganCallback([this](Node*) { replaceLayer(LayerType::MiniGameTop); });
    refresh();
    return true;
}

void LayerParaCheck::refresh() {
    refreshOwnValue();
    setText(panel_, Panel::kShortfall, std::to_string(getRequiredElegance() - getElegance()));
    gate::flank(panel_, Panel::kLead, Panel::kShortfall, Panel::kTail, 10);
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
    getElegance() < getRequiredElegance() ? refresh() : completeMission();
}

void LayerParaCheck::didAppear() {
    if (UserConfig::getInstance()->getFirstAccess(kGuide)) return;
    tutorial_ = TutorialBaseLayer::createWithType(kGuide);
    tutorial_->setDelegate(this);
    tutorial_->setStepCount(2);
    if (Node* balloon = getRequiredBalloon()) tutorial_->setRectByNode(balloon);
    explain(-250, -50);
    tutorial_->show();
}

void LayerParaCheck::goNextStep(int step) {
    if (step != 2) return;
    const Rect panel = panel_->getBoundingBox();
    tutorial_->setStencilRect({panel.minX() + 40, panel.minY() + 20, 470, 114});
    explain(250, 0);
}

void LayerParaCheck::explain(float speakerOffset, float arrowOffset) {
    const Size size = getLayerSize();
    tutorial_->speakAt({size.width * 3 / 4, size.height / 2 + speakerOffset});
    const Rect hole = tutorial_->getEffectRect();
    tutorial_->pointArrow(TutorialBaseLayer::arrowType::DownRight, {hole.midX() + arrowOffset, hole.maxY() + 90});
}

void LayerParaCheck::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
