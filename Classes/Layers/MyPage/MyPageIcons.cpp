/*
 * Creates the icons beside the avatar and keeps them in step with the models. `build` makes them
 * on the side node, wires their taps to screen changes and stores the pointers that the other
 * methods use without a check, so it has to run first. Counts and movement are read from the model
 * managers at each call and are not cached here. The ranking badge rests hidden, and its running
 * actions are the sign that tells `slideRankIn` and `hideRankIn` whether it is on its way.
 */
#include "Layers/MyPage/MyPageIcons.h"

#include "Animations/CommonAction.h"
#include "Animations/Presentbox.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Mailbox.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/Birthday/BirthdayModelManager.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/StackControls.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/home/my_page.h"

using engine::Node;
using Icons = layout::mypage::MypageIcons;
using RankInBadge = layout::mypage::RankInBadge;
using NewcomerIcon = layout::mypage::NewcomerIcon;

namespace {

constexpr float kRankInTilt = -35, kRankInCharacterWidth = 84;

/// A spot of the icons' layout on `side`, for what is placed from a point of it rather than by its anchor.
Vec2 spotOn(const Node* side, int tag) {
    // The frame starts at zero with the side's own size, so the result is in the coordinates of
    // the side's children.
    return spotRect(Icons::kPath, tag, {{}, side->getContentSize()}).origin;
}

int presentCount() {
    return static_cast<int>(ModelManager::getInstance()->getPresentModelManager()->getPresents().size());
}

int unreadLetters() {
    return ModelManager::getInstance()->getMailModelManager()->getNotReadCount();
}

}  // namespace

// The mini character on the ranking badge is not listed, because its path depends on the id that
// `slideRankIn` receives.
std::vector<std::string> MyPageIcons::pictures() {
    std::vector<std::string> pictures = UIGenerator::picturesNamedIn(RankInBadge::kPath);
    std::ranges::move(UIGenerator::picturesNamedIn(NewcomerIcon::kPath), std::back_inserter(pictures));
    pictures.insert(pictures.end(), {Mailbox::restingPicture(), Presentbox::picture()});
    return pictures;
}

BirthdayModel* MyPageIcons::todaysBirthday() {
    // If two characters share the day, the first in the list wins.
    for (const auto& birthday : BirthdayModelManager::getInstance()->getBirthdayModelList()) {
        if (birthday->isBirthdayToday()) return birthday;
    }
    return nullptr;
}

void MyPageIcons::build(StackControls* screen, Node* side) {
    side_ = side;
    mailbox_ = Mailbox::create(0.2f);
    const Size mail = mailbox_->getContentSize();
    // Raised by half its height so that the spot marks its foot: a mailbox 80 high has its middle
    // 40 above the spot.
    place(side, mailbox_, spotOn(side, Icons::kMailbox) + Vec2(0, mail.height / 2));
    mailbox_->setBatchPosition({mail.width, mail.height});
    onTap(mailbox_, [screen] { screen->pushLayer(LayerType::Mailbox); });

    presentBox_ = addAtSpot(side, Icons::kPath, Icons::kPresentBox, Presentbox::create(0.33f));
    presentBox_->setIsColorTouchEffectValid(true);
    presentBox_->setIsScaleTouchEffectValid(true);
    onTap(presentBox_, [screen] { screen->pushLayer(LayerType::Presentbox); });

    rankIn_ = addAtSpot(side, Icons::kPath, Icons::kRankIn, KRTButton::create(""));
    // Stays hidden at its layout spot until `slideRankIn` brings it out.
    rankIn_->setVisible(false);
    rankInCharacter_ = addAtSpot(rankIn_, Icons::kPath, Icons::kRankInCharacter, BaseSprite::create(""));
    rankInCharacter_->setRotation(kRankInTilt);
    UIGenerator::addByJSON(rankIn_, RankInBadge::kPath);
    onTap(rankIn_, [screen] { screen->replaceLayerAsRootLayer(LayerType::RankingTop); });

    Node* newcomer = UIGenerator::create(NewcomerIcon::kPath);
    newcomer_ = newcomer ? findByTag<KRTButton>(newcomer, NewcomerIcon::kIcon) : nullptr;
    if (!newcomer_) return;
    side->addChild(newcomer);
    // The spot's y is used as the gap above the mailbox, not as a position; only its x is a
    // position.
    const float gap = spotOn(side, Icons::kNewcomer).y;
    // Half of each height plus the gap separates the two middles. With a mailbox 100 high, a board
    // 60 high and a gap of 10, the board's middle is 80 + 10 = 90 above the mailbox's.
    newcomer_->setPosition(spotOn(side, Icons::kNewcomer).x,
                           mailbox_->getPositionY() + (mail.height + newcomer_->getContentSize().height) / 2 + gap);
    addAtSpot(newcomer_, Icons::kPath, Icons::kSparkle,
              ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Newcomer));
    // The board is created for every player and merely hidden from those who are not newcomers, so
    // `newcomer()` has a button to return for them too.
    newcomer_->setVisible(stores::user()->getIsNewcomer());
    onTap(newcomer_, [screen] { screen->replaceLayerAsRootLayer(LayerType::NewcomerTop); });

    // No pointer to the guest is kept, so `toggle` leaves it as it is.
    if (BirthdayModel* birthday = todaysBirthday()) {
        auto* guest =
            addAtSpot(side, Icons::kPath, Icons::kBirthday, KRTButton::create(birthday->getMiniCharaImagePath()));
        onTap(guest, [screen, id = birthday->getBirthdaySaleId()] {
            screen->replaceLayerAsRootLayer(LayerType::Birthday, VariantMap{{"birthday_id", id}});
        });
    }
    showCounts(true);
}

bool MyPageIcons::toggle(bool isNewcomer) {
    // The present box stands for the whole group: the others take its new state, whatever their
    // own was.
    const bool isShown = !presentBox_->isVisible();
    presentBox_->setVisible(isShown);
    mailbox_->setVisible(isShown);
    // For other players the board is left alone, since showing it here would undo the hiding done
    // in `build`.
    if (isNewcomer) newcomer_->setVisible(isShown);
    return isShown;
}

void MyPageIcons::showCounts(bool letters) {
    // The present count is refreshed at every call, the letters only on request.
    presentBox_->showBatch(presentCount(), true);
    if (letters) mailbox_->showBatch(unreadLetters(), true);
}

void MyPageIcons::animate() {
    // Goes by the models and not by the numbers on the badges, so it should follow a change in the
    // models.
    presentCount() > 0 ? presentBox_->startAnimation() : presentBox_->stopAnimation();
    unreadLetters() > 0 ? mailbox_->startAnimation() : mailbox_->stopAnimation();
}

void MyPageIcons::stopAnimations() {
    presentBox_->stopAnimation();
    mailbox_->stopAnimation();
}

void MyPageIcons::slideRankIn(int characterId) {
    // A call during a slide changes nothing, neither the character nor the position.
    if (rankIn_->getNumberOfRunningActions() > 0) return;
    rankInCharacter_->changeTo(engine::format("chara/thumbnail/minichara/character_minichara_%d.png", characterId));
    // Scales any picture to a width of 84: one that is 168 wide gets 0.5. The lower bound of 1
    // prevents a division by zero for a picture without width.
    rankInCharacter_->setScale(kRankInCharacterWidth / std::max(rankInCharacter_->getContentSize().width, 1.f));

    const Vec2 outside = spotOn(side_, Icons::kRankInFrom);
    // Moved to the start before it becomes visible, so that it does not flash up where it last
    // stood.
    rankIn_->setPosition(outside);
    rankIn_->setVisible(true);
    rankIn_->runAction(CommonAction::animationRanking(0.8f, 0.2f, spotOn(side_, Icons::kRankInTo), 10, 0.2f, outside));
}

void MyPageIcons::hideRankIn() {
    if (rankIn_->getNumberOfRunningActions() == 0) return;
    rankIn_->stopAllActions();
    // An interrupted slide may have stopped anywhere, so the badge is put back on its layout spot.
    arrange(Icons::kPath, {{Icons::kRankIn, rankIn_}});
    rankIn_->setVisible(false);
}
