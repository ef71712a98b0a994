#include "Layers/LoginBonus/LayerLoginBonus.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/home/calendar.h"

namespace {

using FontColor = FontUtils::FontColor;

enum ZOrder { kCalendar, kBalloon, kCharacter };
constexpr int kTextZOrder = 1000;

LoginBonusModelManager* bonuses() {
    return ModelManager::getInstance()->getLoginBonusModelManager();
}

BaseLabel* makeLabel(const std::string& text, int size, FontColor color, int width = 0) {
    return BaseLabel::createBold(text, size, FontUtils::getFontColor(color), engine::TextHAlignment::Left, width);
}

}  // namespace

bool LayerLoginBonus::initWithArguments(VariantMap arguments, SceneMain* scene) {
    const int id = getInt(arguments, "login_bonus_id", bonuses()->getLoginBonusId());
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(CommonLayerConfigType::NavigationOnly);
    setBackground();
    setLoginBonusModel(bonuses()->getLoginBonusModelById(id));
    // Without a calendar the navigation still leads away.
    if (getLoginBonusModel()) initWithView();
    return true;
}

void LayerLoginBonus::initWithView() {
    const float width = getContentSize().width;
    auto* title = BaseSprite::create(getLoginBonusModel()->getTitleImageFilePath(), true);
    titleHeight_ = place(this, title, {width / 2, getContentRect().maxY()}, anchor::kTop)->getContentSize().height;
    makeCalendar();
    makeMiniChara();

    const float y = calendar_->getPositionY() - sheet_->getContentSize().height - 5;
    auto* notice =
        place(this, KRTButton::create("login_bonus/login_bonus_button_notice.png"), {10, y}, anchor::kTopLeft);
    onTap(notice, [this] { showNoticePopup(); });
    onTap(place(this, KRTButton::create("login_bonus/login_bonus_button_prize.png"), {width / 2, y}, anchor::kTop),
          [this] { showGiftsPopup(); });
    auto* buy = place(this, KRTButton::create("login_bonus/login_bonus_button_buy_stamp.png"), {width - 10, y},
                      anchor::kTopRight);
    onTap(buy, [this] { showStampSalePopup(); });
    if (!getLoginBonusModel()->isPurchaseLoginStamp()) buy->setTouchEnable(false);
    place(this, BaseSprite::create("login_bonus/login_bonus_background_footer.png", true),
          {width / 2, y - notice->getContentSize().height - 15}, anchor::kTop);
}

void LayerLoginBonus::makeCalendar() {
    if (calendar_) calendar_->removeFromParent();
    nextRewardName_.clear();
    calendar_ = place(this, Node::create(), {0, getContentSize().height - titleHeight_}, anchor::kTopLeft, kCalendar);
    sheet_ = BaseSprite::create("login_bonus/login_bonus_background_calendar.png", true);
    place(calendar_, sheet_, {(getContentSize().width - sheet_->getContentSize().width) / 2, 0}, anchor::kTopLeft);

    PresentModelManager* presents = ModelManager::getInstance()->getPresentModelManager();
    int index = 0;
    for (const auto& day : getLoginBonusModel()->getItemInfoList()) {
        addDay(sheet_, index++, presents->getPresentById(day->getPresentId()));
    }
}

void LayerLoginBonus::addDay(Node* sheet, int index, const PresentModel* present) {
    // Three rows of seven, then rows of five, which leave room for the balloon.
    const int perRow = index < 21 ? 7 : 5;
    const int slot = index < 21 ? index : index - 6;
    const int column = slot % perRow, row = slot / perRow;
    const int day = index + 1, stamped = bonuses()->getLoginCount();

    auto* cell = BaseSprite::create("login_bonus/login_bonus_calendar_frame.png", true);
    const Size size = cell->getContentSize();
    place(sheet, cell, {(size.width - 4) * column + 12, sheet->getContentSize().height - (size.height + 8) * row - 20},
          anchor::kTopLeft, perRow - column);
    place(cell, makeLabel(std::to_string(day), 34, FontColor::DarkBrown), {5, size.height}, anchor::kTopLeft,
          kTextZOrder);

    if (const BaseItemModel* item = present ? present->getItem() : nullptr) {
        auto* reward = place(cell, KRTButton::create(item->getThumbnailImagePath()), size.center());
        reward->setScale(0.45f);
        onTap(reward, [day, present = RefPtr(PresentModel::create(present))] { showDayPopup(day, *present); });
        if (day <= stamped) reward->setTouchEnable(false);
        if (day == stamped + 1) nextRewardName_ = item->getName();
    }
    if (day <= stamped) {
        place(cell, BaseSprite::create("login_bonus/login_bonus_icon_crown.png", true), size.center(), anchor::kMiddle,
              perRow - column);
    } else if (day == stamped + 1) {
        place(cell, ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Glitter),
              size.center());
    }
}

engine::Node* LayerLoginBonus::makeSpeech() const {
    Node* frame = UIGenerator::create(layout::login_bonus::LoginBonusBalloon::kPath);
    if (!frame) return Node::create();
    const float top = frame->getContentSize().height;
    const auto say = [&](const std::string& text, FontColor color, int width, Vec2 position) {
        return place(frame, makeLabel(text, 20, color, width), position, anchor::kTopLeft, kTextZOrder)
            ->getContentSize()
            .height;
    };
    if (std::ssize(getLoginBonusModel()->getItemInfoList()) <= bonuses()->getLoginCount()) {
        say("頑張ったんじゃねえの。\n来月からもまた頑張れよな。", FontColor::DarkBrown, 210, {10, top - 30});
    } else if (getLoginBonusModel()->isPurchaseLoginStamp()) {
        say("ログインスタンプがGETできるようになったみたいだな。限定アバターを手に入れるチャンスだぞ。",
            FontColor::DarkBrown, 210, {10, top - 30});
    } else {
        const float first = say("明日は", FontColor::DarkBrown, 0, {20, top - 30});
        const float second = say(nextRewardName_, FontColor::Pink, 200, {20, top - first - 45});
        say("がもらえるみたいだな。\n明日もちゃんと来いよ。", FontColor::DarkBrown, 0, {20, top - first - second - 65});
    }
    return frame;
}

void LayerLoginBonus::makeMiniChara() {
    if (balloon_) balloon_->removeFromParent();
    if (character_) character_->removeFromParent();
    const float y = getContentRect().maxY() - 630;

    balloon_ = place(this, KRTButton::create(""), {460, y}, anchor::kMiddle, kBalloon);
    balloon_->setContentSize({250, 180});
    place(balloon_, makeSpeech(), {0, 0}, anchor::kBottomLeft);

    character_ = KRTButton::create("chara/thumbnail/minichara/character_minichara_11.png");
    place(this, character_, {620, y}, anchor::kMiddle, kCharacter);
    character_->setScale(0.8f);
    character_->setRotation(-15);

    // The balloon hides some days: a tap puts it away, and a tap on the character brings it back.
    const auto showBalloon = [this](bool isShown) {
        balloon_->setVisible(isShown);
        balloon_->setTouchEnable(isShown);
        character_->setTouchEnable(!isShown);
        character_->setColor(engine::color::kWhite);
    };
    showBalloon(true);
    onTap(balloon_, [showBalloon] { showBalloon(false); });
    onTap(character_, [showBalloon] { showBalloon(true); });
}

void LayerLoginBonus::didUseItem(ItemLv kind, ItemLv2) {
    const std::vector<int> days = bonuses()->getRecieveLoginCountList();
    if (kind == ItemLv::Other && !days.empty()) LoginBonusFlash::grant(this, this, days, true);
}

void LayerLoginBonus::startLoginBonusFlash() {
    hideGlobalNavigation(false);
    makeCalendar();
    makeMiniChara();
}
