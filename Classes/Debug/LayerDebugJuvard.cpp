/*
 * Runs small trials of effects, a present popup and story text. `init` sets the number from which
 * the effects count and opens the review reminder. Each call of `touchtap` moves one number on,
 * and the button of the effect it plays calls it again, so the chain drives itself once started.
 * The popup trial and the text parser do not touch that state.
 */
#include "Debug/LayerDebugJuvard.h"

#include "Animations/Presentbox.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Popup.h"
#include "Debug/LayerDebugBase.h"
#include "Layers/Review/ReviewReminder.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/Story/SceneHistoryModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "UtilClasses/StrUtils.h"

namespace {

constexpr char kOkButton[] = "common/button/common_button_ok.png";
constexpr Color4B kPink{255, 69, 128, 255};
constexpr Color4B kBrown{95, 49, 3, 255};
constexpr float kTextWidth = 520;
constexpr float kMiddle = 286;

// The top anchor lets wrapped text grow downwards from its position; the label is returned so that
// the next part can be placed by its height.
BaseLabel* addText(Popup* popup, const std::string& text, Color4B color, Vec2 position) {
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), text,
                                           engine::TextHAlignment::Center, kTextWidth);
    label->setTextColor(color);
    label->setAnchorPoint(anchor::kTop);
    label->setPosition(position);
    popup->addPart(label);
    return label;
}

}  // namespace

bool LayerDebugJuvard::init() {
    if (!BaseLayer::init()) return false;
    setColor(engine::color::kBlack);
    // `touchtap` raises the number before it looks for an effect, so 102 makes 103 the first one
    // tried.
    effectNumber_ = kFirstEffect;
    if (ReviewReminder* reminder = ReviewReminder::create(kReviewReminder)) reminder->show();
    return true;
}

void LayerDebugJuvard::touchtap() {
    // The ended effect's own button calls this.
    if (currentEffect_) LayerDebugBase::removeSafely(currentEffect_.get());
    currentEffect_ = nullptr;
    ++effectNumber_;
    // A number without an effect stops the chain but stays counted: if 104 is missing, nothing
    // plays, and a further call tries 105.
    if (!SSEffectManager::getInstance()->hasEffect(effectNumber_)) return;
    SSEffect* effect = SSEffectManager::getInstance()->getEffect(effectNumber_, true);
    effect->setPosition(getLayerSize().center());
    effect->setButtonTouchEndCallback([this] { touchtap(); });
    addChild(effect, 0);
    effect->play();
    // Held weakly, since the layer owns the effect as its parent.
    currentEffect_ = effect;
}

void LayerDebugJuvard::testTouch(Ref*) {
    ScenarioEventModelManager::getInstance()
        ->getScenarioEventMiniGameModelManager()
        ->getScenarioEventMiniGameResultModel();
}

void LayerDebugJuvard::testTouch2(Ref*) {
    PresentModel* present = ModelManager::getInstance()->getPresentModelManager()->getPresentById(kPresentId);
    BaseItemModel* item = present ? present->getItem() : nullptr;
    // Checked before anything is built, so a missing present or item leaves no half-made popup.
    if (!item) return;

    Popup* popup = Popup::createByTemplate(630, "贈り物", 632);
    popup->hideCloseButton();
    BaseLabel* opened = addText(popup, "プレゼントを開けました!", kPink, {kMiddle, 440});

    Presentbox* box = Presentbox::create(0.8f);
    box->setAnchorPoint(anchor::kTop);
    // Each part hangs below the one before it, at that part's y less its height less a gap. A
    // heading 40 high at 440 puts the box at 440 - 40 - 30 = 370.
    box->setPosition(opened->getPositionX(), opened->getPositionY() - opened->getContentSize().height - 30);
    box->startAnimation();
    popup->addPart(box);
    box->startEffect();
    box->startItemAnimation({item});

    const std::string received =
        engine::format("「%s」をもらいました！\nプレゼントBOXに受け取りました！", item->getName().c_str());
    BaseLabel* got =
        addText(popup, received, kBrown, {kMiddle, box->getPositionY() - box->getBoundingBox().size.height - 30});

    auto* ok = KRTButton::create(kOkButton, kOkButton, "", 0, SEButtonType::OK);
    ok->setAnchorPoint(anchor::kTop);
    ok->setPosition(kMiddle, got->getPositionY() - got->getContentSize().height - 20);
    ok->setTouchEndCallback([popup](Ref*) { popup->hide(); });
    popup->addPart(ok);
    popup->show();
}

std::vector<RefPtr<SceneHistoryModel>> LayerDebugJuvard::getSceneHistoryModel(const std::string& text) {
    const std::string nickname = ModelManager::getInstance()->getUserModel()->getNickname();
    std::vector<RefPtr<SceneHistoryModel>> lines;
    // Each piece is a copy because the name is replaced in place. This comes before the split at
    // the colon, so the player can also be the speaker: for the nickname Mio, "%NAME%:Hi<>Rain"
    // gives Mio saying "Hi", then "Rain" without a speaker.
    for (std::string piece : CommonUtility::split(text, "<>")) {
        StrUtils::ReplaceStringInPlace(piece, "%NAME%", nickname);
        const std::vector<std::string> parts = CommonUtility::split(piece, ":");
        auto* line = engine::make<SceneHistoryModel>();
        if (parts.size() >= 2) {
            line->setSpeaker(parts[0]);
            line->setText(parts[1]);
        } else {
            line->setText(parts.empty() ? "" : parts[0]);
        }
        lines.emplace_back(line);
    }
    return lines;
}
