/*
 * Runs the steps after the first gacha's result: putting the reward on, handing over the gift and
 * opening the partner's gacha. Each step starts the next from a callback: the saved change fades
 * the reward panel, the fade brings the gift's guide, the guide's end the gift popup, and its OK
 * the appeal with the opened gacha's popup. The settings are marked along the way, so a later
 * visit resumes at the right step. overlay_ and currentPopup_ keep guides and popups from being
 * opened over each other, and the overlay's tag tells which guide is up.
 */
#include <algorithm>

#include "Animations/CommonAction.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/CascadeOpacityLayer.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Gacha/LayerGachaTutorialResult.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Avatar/AvatarAPIModel.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/gacha/tutorial.h"

namespace {

namespace act = engine::act;
using Guide = UserConfig::TutorialFirstAccessType;
using GiftPopup = json::gacha::GachaTutorialGetTutorialItem;
using OpenedPopup = json::gacha::GachaTutorialOpenGacha;
using Appeal = json::gacha::GachaTutorialGachaAppeal;
constexpr float kFade = 1.0f, kSparkleAfterglow = 2.0f;
using GuidePlaces = layout::gacha::TutorialGuide;
/// The sparkle of the dress flies over the screen's parts.
constexpr int kSparkleZ = 1;

// The guide's position serves as a frame without size, so the balloon's place is an offset from
// the guide.
Vec2 balloonBeside(Vec2 guide) {
    return spotRect(GuidePlaces::kPath, GuidePlaces::kBalloon, {guide, {}}).origin;
}

void complete(Guide step) {
    UserConfig::getInstance()->completedFirstAccess(step);
}

}  // namespace

// Putting the reward on.

void LayerGachaTutorialResult::onPushChangeAvatarButton() {
    // The exchange stands last so that the flag is set only once the other checks have passed. A
    // tap that fails them leaves the button usable.
    if (!canPutOnReward() || !avatar_ || std::exchange(isChangeStarted_, true)) return;
    const int itemId = rewardAvatarItem_->getItemId();
    // The reward is already on, so there is nothing to animate and the outfit goes straight to
    // saving.
    if (avatar_->isInUse(itemId)) return requestChangeAvatar();

    avatar_->putOnAvatarItem(itemId);
    // The sparkles fly over the screen, from the button to the avatar.
    const Rect area = avatarBox_->getBoundingBox();
    // The button sits inside the reward panel, so its centre goes through world space into this
    // layer's space, where the sparkles are added. Without the button they start at the avatar's
    // centre.
    const Vec2 start =
        changeButton_ ? convertToNodeSpace(changeButton_->convertToWorldSpace(changeButton_->getContentSize().center()))
                      : area.center();
    // Two sparkles fly on different paths, but the first alone carries the save, so the change is
    // requested once.
    for (const bool isFirst : {true, false}) {
        auto* sparkle =
            ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::AvatarChanged);
        if (!sparkle) {
            // With no first effect there is no path to end in the save, so it is requested at
            // once.
            if (isFirst) requestChangeAvatar();
            continue;
        }
        sparkle->setPosition(start);
        WeakPtr<engine::ParticleSystem> weak = sparkle;
        // Holds the sparkle weakly, since the callback belongs to an action that the sparkle
        // itself runs.
        const auto stop = [weak] {
            if (weak) weak->stopSystem();
        };
        const auto stopAndSave = engine::guarded(this, [this, stop] {
            stop();
            requestChangeAvatar();
        });
        engine::Action* path = isFirst ? CommonAction::animationCompleteDress1(start, area, stopAndSave)
                                       : CommonAction::animationCompleteDress2(area, stop);
        // Its last particles fade before it goes.
        sparkle->runAction(act::sequence({path, act::delay(kSparkleAfterglow), act::removeSelf()}));
        addChild(sparkle, kSparkleZ);
    }
}

void LayerGachaTutorialResult::requestChangeAvatar() {
    const std::vector<int> worn = avatar_ ? avatar_->getAvatarItemsInUse() : std::vector<int>{};
    // Compares what the avatar wears with what is stored, in any order: 3, 5 and 5, 3 count as
    // equal. An unchanged outfit needs no request and moves on directly.
    if (std::ranges::is_permutation(worn, ModelManager::getInstance()->getAvatarAPIModel()->getEquippedGardenAvatars()))
        return didChangeAvatar();
    send(LayerAvatarChange::getChangeAvatarActionData(AvatarLayer::AvatarLayerType::Garden, worn, -1),
         {.done =
              [this] {
                  complete(Guide::TutorialGachaChangeAvatar);
                  didChangeAvatar();
              },
          // Given up, the change may be tried again.
          .cancelled = [this] { isChangeStarted_ = false; }});
}

// Reached after a saved or needless change, and from the popup chain when the reward cannot be put
// on. A panel on view is faded out first; without one the gift's guide opens immediately.
void LayerGachaTutorialResult::didChangeAvatar() {
    if (!rewardPanel_) return showTutorialGetPresent();
    // The guide that follows the fade decodes its pictures meanwhile, not in the frame that shows it.
    if (!UserConfig::getInstance()->getFirstAccess(Guide::TutorialGachaGetPresent))
        BaseSprite::prefetch(TutorialBaseLayer::picturesOf(Guide::TutorialGachaGetPresent));
    rewardPanel_->runAction(
        act::sequence({act::fadeOut(kFade), act::call(engine::guarded(this, [this] { showTutorialGetPresent(); }))}));
}

// The gift.

void LayerGachaTutorialResult::showGuide(Guide type, Vec2 position, int steps, float width) {
    TutorialBaseLayer* overlay = TutorialBaseLayer::createWithType(type);
    if (!overlay) return;
    overlay_ = overlay;
    // goNextStep and finishedTutorial read the type back from this tag, because both guides report
    // to this same delegate.
    overlay->setTag(static_cast<int>(type));
    overlay->setDelegate(this);
    if (type == Guide::TutorialGachaGetPresent) overlay->makeMaskLayerTransparent(true);
    overlay->setCharacterPosition(position);
    overlay->setStepCount(steps);
    overlay->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, balloonBeside(position), width);
    overlay->show(getParentScene(), TutorialBaseLayer::kZOrder);
}

void LayerGachaTutorialResult::showTutorialGetPresent() {
    // Both the end of the avatar step and a new arrival of the screen lead here, so a guide or
    // popup already on view must stop a second guide.
    if (UserConfig::getInstance()->getFirstAccess(Guide::TutorialGachaGetPresent) || overlay_ || currentPopup_) return;
    // A reward that could not be put on is behind the player as well.
    complete(Guide::TutorialGachaChangeAvatar);
    const Rect& content = getContentRect();
    showGuide(Guide::TutorialGachaGetPresent, spotRect(GuidePlaces::kPath, GuidePlaces::kPresentGuide, content).origin,
              2, spotRect(GuidePlaces::kPath, GuidePlaces::kPresentBalloonSize, {}).size.width);
}

void LayerGachaTutorialResult::goNextStep(int step) {
    // Only the gift's guide has a second step. The opened gacha's guide is created with one, and
    // its tag is turned away here.
    if (!overlay_ || overlay_->getTag() != static_cast<int>(Guide::TutorialGachaGetPresent) || step != 2) return;
    const Vec2 position = spotRect(GuidePlaces::kPath, GuidePlaces::kPresentGuide, getContentRect()).origin;
    overlay_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, balloonBeside(position),
                                         spotRect(GuidePlaces::kPath, GuidePlaces::kPresentBalloonSize, {}).size.width);
}

void LayerGachaTutorialResult::finishedTutorial() {
    if (!overlay_) return;
    const auto type = static_cast<Guide>(overlay_->getTag());
    // The tag is read first and the pointer cleared next, so that showOpenGachaPopup, further down
    // the chain, is not held back by the guide that has just ended.
    overlay_ = nullptr;
    if (type == Guide::TutorialGachaGetPresent) showGetTutorialItemPopup();
    if (type == Guide::TutorialGachaOpenGacha) complete(Guide::TutorialGachaOpenGacha);
}

void LayerGachaTutorialResult::showGetTutorialItemPopup() {
    // Shared by three ways out: no gift item, a popup that could not be opened, and the OK button.
    // Each completes the step and goes on to the partner's gacha, so the player does not get stuck
    // here.
    const auto afterGift = engine::guarded(this, [this] {
        complete(Guide::TutorialGachaGetPresent);
        showGachaAppealLayer();
    });
    const GachaTutorialItemModel* gift =
        ModelManager::getInstance()->getGachaDataManager()->getGachaTutorialItemModel();
    const ItemModel* item =
        gift ? ModelManager::getInstance()->getItemModelManager()->getItemById(gift->getItemId()) : nullptr;
    if (!item) return afterGift();
    Popup* popup = Popup::open<GiftPopup>(engine::format("%sプレゼント!", item->getName().c_str()),
                                          {item->getName(), gift->getFrom(), gift->getTo()});
    if (!popup) return afterGift();
    // The next step hangs on the OK button, so the popup offers no close button beside it.
    popup->hideCloseButton();
    if (BaseSprite* icon = item->getThumbnailImage(); icon && icon->getContentSize().height > 0) {
        // The frame starts at 0, 0 with the popup's size, which gives the spot in the popup's own
        // coordinates. The icon takes the spot's height and stands centred on its lower edge: a
        // spot 90 high and an icon 120 high give a scale of 0.75.
        const Rect spot = spotRect(GuidePlaces::kPath, GuidePlaces::kGiftIcon, {{}, GiftPopup::kSize});
        icon->setScale(spot.size.height / icon->getContentSize().height);
        icon->setAnchorPoint(anchor::kBottom);
        icon->setPosition(spot.midX(), spot.minY());
        popup->addPart(icon);
    }
    popup->closeOnTap(GiftPopup::kOk, afterGift);
    currentPopup_ = popup;
}

// The partner's gacha.

std::string LayerGachaTutorialResult::partnerPicture(bool isSample) const {
    const GachaTutorialModel* tutorial = ModelManager::getInstance()->getGachaDataManager()->getGachaTutorialModel();
    if (!tutorial) return {};
    const int partner = ModelManager::getInstance()->getUserModel()->getCharaId();
    std::string picture;
    // The loop runs to the end, so if several entries name the partner the last one counts. A
    // found name gets the folder in front, while an empty one is returned bare and so stays
    // recognisable as empty.
    for (const GachaTutorialImageModel* images : tutorial->getGachaTutorialImages()) {
        if (images->getCharacterID() == partner)
            picture = isSample ? images->getSampleAvatarImage() : images->getOpenGachaImage();
    }
    return picture.empty() ? picture : "gacha/thumbnail/" + picture;
}

// Called from init when the gift step is done, and after the gift otherwise. In the first case
// there is no avatar to clear away: the box stays visible and the popup is left to the screen's
// arrival.
void LayerGachaTutorialResult::showGachaAppealLayer() {
    const int partner = ModelManager::getInstance()->getUserModel()->getCharaId();
    const std::string name = ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(partner);
    Node* appeal = UIGenerator::create(Appeal::kPath, withPlaceholders({name, partnerPicture(true)}));
    if (!appeal) return;
    onTap(appeal, Appeal::kGacha, [this] { onPushGachaButton(); });
    auto* box = CascadeOpacityLayer::create();
    box->setContentSize(Appeal::kSize);
    box->setIgnoreAnchorPointForPosition(false);
    arrange(GuidePlaces::kPath, {{GuidePlaces::kAppeal, box}},
            {0, 0, getContentRect().size.width, getLayerSize().height});
    box->addChild(appeal);
    addChild(box);
    if (!avatarBox_) return;
    // The box is hidden while the avatar fades out for one second; then the popup opens and the
    // box fades in behind it.
    box->setOpacity(0);
    avatarBox_->runAction(act::sequence({act::fadeOut(kFade), act::call(engine::guarded(this, [this, box] {
                                             showOpenGachaPopup();
                                             box->runAction(act::fadeIn(kFade));
                                         }))}));
}

void LayerGachaTutorialResult::showOpenGachaPopup() {
    // An arrival of the screen and the end of the avatar's fade can both ask for this popup, and
    // the one on view is kept.
    if (currentPopup_ || overlay_) return;
    Popup* popup = Popup::open<OpenedPopup>("ガチャシートがOPENしたよ!", {partnerPicture(false)});
    if (!popup) return;
    // The guide that its OK brings decodes its pictures while the popup is read, not in the frame of the tap.
    if (!UserConfig::getInstance()->getFirstAccess(Guide::TutorialGachaOpenGacha))
        BaseSprite::prefetch(TutorialBaseLayer::picturesOf(Guide::TutorialGachaOpenGacha));
    popup->hideCloseButton();
    popup->closeOnTap(OpenedPopup::kOk, engine::guarded(this, [this] {
                          // The popup itself is shown again on later visits, but the guide behind
                          // its OK stops once it has been finished.
                          if (UserConfig::getInstance()->getFirstAccess(Guide::TutorialGachaOpenGacha)) return;
                          const Rect& content = getContentRect();
                          showGuide(Guide::TutorialGachaOpenGacha,
                                    spotRect(GuidePlaces::kPath, GuidePlaces::kOpenGuide, content).origin, 1,
                                    spotRect(GuidePlaces::kPath, GuidePlaces::kBalloonSize, {}).size.width);
                      }));
    currentPopup_ = popup;
}

void LayerGachaTutorialResult::onPushGachaButton() {
    complete(Guide::Gacha);
    // Gachas not yet read are presented by the unlock production first; with an empty list the
    // player goes directly to the gacha screen. Either one becomes the root layer.
    if (!ModelManager::getInstance()->getGachaDataManager()->getNotReadGachaIdList().empty()) {
        replaceLayerAsRootLayer(LayerType::GachaUnlockProduction, false);
    } else {
        replaceLayerAsRootLayer(LayerType::Gacha, true);
    }
}
