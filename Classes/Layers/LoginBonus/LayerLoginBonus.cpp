/*
 * Builds the calendar screen of one login bonus, with its title, days, talking character and
 * buttons. The number of stamped days is read from the shared bonus manager at each drawing, and
 * decides which days are crowned, which one glitters and what the character says. `makeCalendar`
 * has to run before `makeMiniChara`, because `addDay` leaves the name of the next reward in
 * `nextRewardName_` for the speech. Both remove their earlier nodes first, so
 * `startLoginBonusFlash` can run them again. `didUseItem` starts that flash when a used item has
 * brought new stamps.
 */
#include "Layers/LoginBonus/LayerLoginBonus.h"

#include "BaseClasses/Arrangement.h"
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
using Places = layout::login_bonus::LoginBonusPlaces;
using Sheet = layout::login_bonus::LoginBonusSheet;
using Day = layout::login_bonus::LoginBonusDay;
using Speech = layout::login_bonus::LoginBonusSpeech;
using Balloon = layout::login_bonus::LoginBonusBalloon;
static_assert(Sheet::kLateDay == Sheet::kDay + Sheet::kDayCount, "the days' spots are tagged by day");

enum ZOrder { kCalendar, kBalloon, kCharacter };
// Above the crown in a day's cell, whose order is at most 7.
constexpr int kTextZOrder = 1000;

LoginBonusModelManager* bonuses() {
    return ModelManager::getInstance()->getLoginBonusModelManager();
}

BaseLabel* makeLabel(const std::string& text, int size, FontColor color, int width = 0) {
    return BaseLabel::createBold(text, size, FontUtils::getFontColor(color), engine::TextHAlignment::Left, width);
}

}  // namespace

bool LayerLoginBonus::initWithArguments(VariantMap arguments, Navigator* scene) {
    // Read before the arguments are moved into the base class, which would leave nothing to look
    // up.
    const int id = getInt(arguments, "login_bonus_id", bonuses()->getLoginBonusId());
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    setLoginBonusModel(bonuses()->getLoginBonusModelById(id));
    // Without a calendar the navigation still leads away.
    if (getLoginBonusModel()) initWithView();
    return true;
}

Rect LayerLoginBonus::screenArea() const {
    const Rect& content = getContentRect();
    return {0, content.minY(), getContentSize().width, content.size.height};
}

void LayerLoginBonus::initWithView() {
    auto* title = place(this, BaseSprite::create(getLoginBonusModel()->getTitleImageFilePath(), true), {});
    arrange(Places::kPath, {{Places::kTitle, title}}, screenArea());
    // `makeCalendar` hangs the calendar below the title by this height, so it must be known first.
    titleHeight_ = title->getContentSize().height;
    makeCalendar();
    makeMiniChara();

    auto* notice = place(this, KRTButton::create("login_bonus/login_bonus_button_notice.png"), {});
    onTap(notice, [this] { showNoticePopup(); });
    auto* prizes = place(this, KRTButton::create("login_bonus/login_bonus_button_prize.png"), {});
    onTap(prizes, [this] { showGiftsPopup(); });
    auto* buy = place(this, KRTButton::create("login_bonus/login_bonus_button_buy_stamp.png"), {});
    onTap(buy, [this] { showStampSalePopup(); });
    // Without a sale the button stays in view but cannot be tapped.
    if (!getLoginBonusModel()->isPurchaseLoginStamp()) buy->setTouchEnable(false);
    auto* footer = place(this, BaseSprite::create("login_bonus/login_bonus_background_footer.png", true), {});
    // The sheet hangs from the calendar's position by its top edge, so this is the height of its
    // bottom edge: with the calendar at 900 and a sheet 700 high, 200 remain for the buttons and
    // the footer. It needs the calendar to be made already.
    const float underCalendar = calendar_->getPositionY() - sheet_->getContentSize().height;
    arrange(Places::kPath,
            {{Places::kNotice, notice}, {Places::kPrizes, prizes}, {Places::kBuy, buy}, {Places::kFooter, footer}},
            {0, 0, getContentSize().width, underCalendar});
}

void LayerLoginBonus::makeCalendar() {
    if (calendar_) calendar_->removeFromParent();
    // `addDay` sets the name only at the next day to be stamped, so on a redraw after the last
    // stamp the old name would otherwise remain.
    nextRewardName_.clear();
    calendar_ = place(this, Node::create(), {0, getContentSize().height - titleHeight_}, anchor::kTopLeft, kCalendar);
    sheet_ = BaseSprite::create("login_bonus/login_bonus_background_calendar.png", true);
    // Centres the sheet: on a screen 640 wide, a sheet of 600 starts at 20.
    place(calendar_, sheet_, {(getContentSize().width - sheet_->getContentSize().width) / 2, 0}, anchor::kTopLeft);
    UIGenerator::addByJSON(sheet_, Sheet::kPath);

    PresentModelManager* presents = ModelManager::getInstance()->getPresentModelManager();
    int index = 0;
    for (const auto& day : getLoginBonusModel()->getItemInfoList()) {
        // The place in the list gives the day, not a number of its own. The present may be null,
        // which `addDay` allows for.
        addDay(sheet_, index++, presents->getPresentById(day->getPresentId()));
    }
}

void LayerLoginBonus::addDay(Node* sheet, int index, const PresentModel* present) {
    // Three rows of seven, then rows of five; a day lies over the one on its right, which it overlaps.
    const bool isLate = index >= Sheet::kDayCount;
    const int perRow = isLate ? 5 : 7;
    // The late days count their columns afresh. With 21 early days, index 22 is late and gets
    // column 1 of 5, while index 8 gets column 1 of 7.
    const int column = (isLate ? index - Sheet::kDayCount : index) % perRow;
    const int day = index + 1, stamped = bonuses()->getLoginCount();

    auto* cell = BaseSprite::create("login_bonus/login_bonus_calendar_frame.png", true);
    const Size size = cell->getContentSize();
    // The late spots follow the early ones directly, so one sum reaches both. The z-order falls
    // from left to right, from 7 to 1 in an early row and from 5 to 1 in a late one.
    putInPlace(sheet, Sheet::kDay + index, cell)->setLocalZOrder(perRow - column);
    BaseLabel* number = makeLabel(std::to_string(day), 34, FontColor::DarkBrown);
    arrange(Day::kPath, {{Day::kNumber, place(cell, number, {}, anchor::kTopLeft, kTextZOrder)}});

    // A day without a present or an item keeps its frame, number and crown, but has nothing to
    // tap.
    if (const BaseItemModel* item = present ? present->getItem() : nullptr) {
        auto* reward = place(cell, KRTButton::create(item->getThumbnailImagePath()), {});
        arrange(Day::kPath, {{Day::kReward, reward}});
        // The handler holds a present model of its own, so it does not lean on the pointer passed
        // in. It is set only where there is an item, which `showDayPopup` relies on.
        onTap(reward, [day, present = RefPtr(PresentModel::create(present))] { showDayPopup(day, *present); });
        if (day <= stamped) reward->setTouchEnable(false);
        // Days count from 1: after 7 logins, days 1 to 7 are crowned, and day 8 glitters and gives
        // its reward's name to the speech.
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
    // An empty node stands in for a missing frame, so the caller can place the result without a
    // check.
    if (!frame) return Node::create();
    const auto say = [&](const std::string& text, FontColor color, int width) {
        BaseLabel* words = makeLabel(text, 20, color, width);
        return place(frame, words, {}, anchor::kTopLeft, kTextZOrder);
    };
    // The full calendar is tested first, so a running sale is not mentioned once the last day is
    // stamped. With 30 days and 30 logins the character praises the player.
    if (std::ssize(getLoginBonusModel()->getItemInfoList()) <= bonuses()->getLoginCount()) {
        arrange(
            Speech::kPath,
            {{Speech::kWords, say("頑張ったんじゃねえの。\n来月からもまた頑張れよな。", FontColor::DarkBrown, 210)}});
    } else if (getLoginBonusModel()->isPurchaseLoginStamp()) {
        arrange(Speech::kPath,
                {{Speech::kWords,
                  say("ログインスタンプがGETできるようになったみたいだな。限定アバターを手に入れるチャンスだぞ。",
                      FontColor::DarkBrown, 210)}});
    } else {
        // Three labels, because the reward's name has a colour and a line width of its own.
        BaseLabel* tomorrow = say("明日は", FontColor::DarkBrown, 0);
        BaseLabel* reward = say(nextRewardName_, FontColor::Pink, 200);
        BaseLabel* rest = say("がもらえるみたいだな。\n明日もちゃんと来いよ。", FontColor::DarkBrown, 0);
        arrange(Speech::kPath, {{Speech::kTomorrow, tomorrow}, {Speech::kReward, reward}, {Speech::kRest, rest}});
    }
    return frame;
}

void LayerLoginBonus::makeMiniChara() {
    if (balloon_) balloon_->removeFromParent();
    if (character_) character_->removeFromParent();
    // The button has no picture to take its size from, so the size of the balloon's layout gives
    // it the area to tap. The frame and the words are its child.
    balloon_ = place(this, KRTButton::create(""), {}, anchor::kMiddle, kBalloon);
    balloon_->setContentSize(Balloon::kSize);
    place(balloon_, makeSpeech(), {0, 0}, anchor::kBottomLeft);

    character_ = place(this, KRTButton::create("chara/thumbnail/minichara/character_minichara_11.png"), {},
                       anchor::kMiddle, kCharacter);
    arrange(Places::kPath, {{Places::kBalloon, balloon_}, {Places::kCharacter, character_}}, screenArea());
    character_->setRotation(-15);

    // The balloon hides some days: a tap puts it away, and a tap on the character brings it back.
    const auto showBalloon = [this](bool isShown) {
        balloon_->setVisible(isShown);
        balloon_->setTouchEnable(isShown);
        character_->setTouchEnable(!isShown);
        // Set after the touch switch, so that the character keeps its plain colour while it cannot
        // be tapped.
        character_->setColor(engine::color::kWhite);
    };
    showBalloon(true);
    onTap(balloon_, [showBalloon] { showBalloon(false); });
    onTap(character_, [showBalloon] { showBalloon(true); });
}

void LayerLoginBonus::didUseItem(ItemLv kind, ItemLv2) {
    const std::vector<int> days = bonuses()->getRecieveLoginCountList();
    // Other kinds of item, or a use that brought no new days, leave the screen as it is. Otherwise
    // the layer is also the delegate of the flash, which comes back through `startLoginBonusFlash`
    // and `finishLoginBonusFlash`.
    if (kind == ItemLv::Other && !days.empty()) LoginBonusFlash::grant(this, this, days, true);
}

void LayerLoginBonus::startLoginBonusFlash() {
    // The navigation stays away until `finishLoginBonusFlash` brings it back.
    hideGlobalNavigation(false);
    // Draws the days again from the present login count, and then the speech, which needs the new
    // reward name.
    makeCalendar();
    makeMiniChara();
}
