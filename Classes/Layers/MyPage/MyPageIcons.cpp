#include "Layers/MyPage/MyPageIcons.h"

#include "Animations/CommonAction.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Mailbox.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Presentbox.h"
#include "BaseClasses/Tags.h"
#include "Models/Birthday/BirthdayModelManager.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/home/my_page.h"

using engine::Node;
using Icons = layout::mypage::MypageIcons;

namespace {

constexpr char kRankInIcon[] = "mypage/mypage_icon_rank_in.png";
constexpr char kNewcomerIcon[] = "newcomer/newcomer_icon.png";
constexpr float kRankInTilt = -35, kRankInCharacterWidth = 84;

/// A spot of the icons' layout on `side`, for what is placed from a point of it rather than by its anchor.
Vec2 spotOn(const Node* side, int tag) {
    return spotRect(Icons::kPath, tag, {{}, side->getContentSize()}).origin;
}

template <class T>
T* attach(Node* parent, T* node) {
    return place(parent, node, {});
}

}  // namespace

std::vector<std::string> MyPageIcons::pictures() {
    std::vector<std::string> pictures{kRankInIcon, kNewcomerIcon, Mailbox::restingPicture(), Presentbox::picture()};
    if (BirthdayModel* birthday = todaysBirthday()) pictures.push_back(birthday->getMiniCharaImagePath());
    return pictures;
}

BirthdayModel* MyPageIcons::todaysBirthday() {
    for (const auto& birthday : BirthdayModelManager::getInstance()->getBirthdayModelList()) {
        if (birthday->isBirthdayToday()) return birthday;
    }
    return nullptr;
}

void MyPageIcons::build(Node* side, const Taps& taps) {
    side_ = side;
    mailbox_ = Mailbox::create(0.2f);
    const Size mail = mailbox_->getContentSize();
    place(side, mailbox_, spotOn(side, Icons::kMailbox) + Vec2(0, mail.height / 2));
    mailbox_->setBatchPosition({mail.width, mail.height});
    onTap(mailbox_, taps.mailbox);

    presentBox_ = attach(side, Presentbox::create(0.33f));
    presentBox_->setIsColorTouchEffectValid(true);
    presentBox_->setIsScaleTouchEffectValid(true);
    onTap(presentBox_, taps.presentBox);

    rankIn_ = attach(side, KRTButton::create(""));
    rankIn_->setVisible(false);
    arrange(Icons::kPath, {{Icons::kPresentBox, presentBox_}, {Icons::kRankIn, rankIn_}});
    rankInCharacter_ = attach(rankIn_, BaseSprite::create(""));
    rankInCharacter_->setRotation(kRankInTilt);
    arrange(Icons::kPath, {{Icons::kRankInCharacter, rankInCharacter_},
                           {Icons::kRankInIcon, attach(rankIn_, BaseSprite::create(kRankInIcon))}});
    onTap(rankIn_, taps.ranking);

    newcomer_ = KRTButton::create(kNewcomerIcon);
    const float gap = spotOn(side, Icons::kNewcomer).y;
    place(side, newcomer_,
          {spotOn(side, Icons::kNewcomer).x,
           mailbox_->getPositionY() + (mail.height + newcomer_->getContentSize().height) / 2 + gap});
    Node* sparkle = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Newcomer);
    arrange(Icons::kPath, {{Icons::kSparkle, attach(newcomer_, sparkle)}});
    onTap(newcomer_, taps.newcomer);

    if (BirthdayModel* birthday = todaysBirthday()) {
        auto* guest = attach(side, KRTButton::create(birthday->getMiniCharaImagePath()));
        arrange(Icons::kPath, {{Icons::kBirthday, guest}});
        onTap(guest, [birthday = taps.birthday, id = birthday->getBirthdaySaleId()] { birthday(id); });
    }
}

bool MyPageIcons::toggle(bool isNewcomer) {
    const bool isShown = !presentBox_->isVisible();
    presentBox_->setVisible(isShown);
    mailbox_->setVisible(isShown);
    if (isNewcomer) newcomer_->setVisible(isShown);
    return isShown;
}

void MyPageIcons::animate(int presents, int letters) {
    presents > 0 ? presentBox_->startAnimation() : presentBox_->stopAnimation();
    letters > 0 ? mailbox_->startAnimation() : mailbox_->stopAnimation();
}

void MyPageIcons::stopAnimations() {
    presentBox_->stopAnimation();
    mailbox_->stopAnimation();
}

void MyPageIcons::slideRankIn(int characterId) {
    if (rankIn_->getNumberOfRunningActions() > 0) return;
    rankInCharacter_->changeTo(engine::format("chara/thumbnail/minichara/character_minichara_%d.png", characterId));
    rankInCharacter_->setScale(kRankInCharacterWidth / std::max(rankInCharacter_->getContentSize().width, 1.f));

    const Vec2 outside = spotOn(side_, Icons::kRankInFrom);
    rankIn_->setPosition(outside);
    rankIn_->setVisible(true);
    rankIn_->runAction(CommonAction::animationRanking(0.8f, 0.2f, spotOn(side_, Icons::kRankInTo), 10, 0.2f, outside));
}

void MyPageIcons::hideRankIn() {
    if (rankIn_->getNumberOfRunningActions() == 0) return;
    rankIn_->stopAllActions();
    arrange(Icons::kPath, {{Icons::kRankIn, rankIn_}});
    rankIn_->setVisible(false);
}
