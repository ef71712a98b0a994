/*
 * Runs the chain of popups after a draw. initWithGachaPlayModel queues the rare rewards, showPopup
 * opens the summary sheet, and each closed popup comes back through popupRemoved to showNextPopup,
 * which takes the next reward from the queue. All popups go through open, which sets the delegate
 * that keeps the chain moving. When the queue is used up, finish tells the delegate.
 */
#include "Layers/Gacha/GachaGetRareItemPopups.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Gacha/GachaRarities.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Gacha/GachaRewards.h"
#include "Models/ModelManager.h"
#include "UtilClasses/ProductionManager/EffectIds.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/DrawNode.h"
#include "layouts/gacha/gacha.h"

#include "layouts/gacha/places.h"
namespace {

namespace act = engine::act;
using Summary = json::gacha::GachaGetRareItemPiece;
using Present = json::gacha::GachaGetRareItemPresent;
using Mail = json::gacha::GachaGetRareItemMail;
using Story = json::gacha::GachaGetRareItemStory;
using MetFirst = json::gacha::GachaGetRareItemCharacter1;
using MetAgain = json::gacha::GachaGetRareItemCharacter2;
// The summary reaches its places by adding the panel number less one to the first tag, so each
// group of eight tags has to be consecutive. Panel 3 uses kThumb1 + 2, for instance.
static_assert(Summary::kThumb8 == Summary::kThumb1 + 7 && Summary::kCover8 == Summary::kCover1 + 7 &&
              Summary::kNew8 == Summary::kNew1 + 7);
// One OK tag serves all the layouts; the character popup relies on this by passing the same tag
// for either of its two layouts.
static_assert(Present::kOk == Summary::kOk && Mail::kOk == Summary::kOk && Story::kOk == Summary::kOk &&
              MetFirst::kOk == Summary::kOk && MetAgain::kOk == Summary::kOk);
constexpr int kSheetSize = 8;
constexpr Color4B kHitOutline{255, 69, 128, 255};

// How many times the draw hit this panel, read from the first entry with its id; 0 when the draw
// missed it.
int hitsOf(const RefList<GachaPanelModel>& drawn, int panelId) {
    const auto found = std::ranges::find(drawn, panelId, &GachaPanelModel::getPanelId);
    return found == drawn.end() ? 0 : (*found)->getPanelCount();
}

/// The pink frame and sparkles of a heart that the draw hit.
void markHit(engine::Node* thumbnail) {
    using Sparkles = layout::gacha::HitSparkles;
    // The outline is laid out inside a rectangle of the thumbnail's size that starts at zero,
    // since it becomes a child of the thumbnail.
    const Rect edge = spotRect(Sparkles::kPath, Sparkles::kOutline, {{}, thumbnail->getBoundingBox().size});
    auto* outline = engine::make<engine::DrawNode>();
    // The fill is fully transparent, so only the border is seen and the heart stays visible. The
    // border's width comes from the layout and is 0 if the layout gives none.
    outline->drawPolygon(
        {edge.origin, {edge.minX(), edge.maxY()}, {edge.maxX(), edge.maxY()}, {edge.maxX(), edge.minY()}},
        Color4B{0, 0, 0, 0}, partNumber(Sparkles::kPath, Sparkles::kOutline, "border").value_or(0), kHitOutline);
    thumbnail->addChild(outline);
    for (const int spot : {Sparkles::kFirst, Sparkles::kSecond}) {
        if (auto* sparkles =
                ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::RareItem)) {
            sparkles->setPosition(spotRect(Sparkles::kPath, spot, {}).origin);
            thumbnail->addChild(sparkles);
        }
    }
}

/// The flourish of a heart won for the first time, after which its cover fades away.
void revealNew(engine::Node* thumbnail, engine::Node* cover) {
    SSEffect* flourish = SSEffectManager::getInstance()->getEffect(effect::kRareItem, true);
    flourish->setPosition(thumbnail->getContentSize().width / 2, thumbnail->getContentSize().height / 2);
    // Both pointers are weak because the popup may be closed before the flourish ends. A strong
    // pointer to the flourish, held in its own callback, would also keep it alive for good.
    WeakPtr<SSEffect> weak = flourish;
    WeakPtr<engine::Node> weakCover = cover;
    flourish->setPlayEndCallback([weak, weakCover] {
        if (weakCover) weakCover->runAction(act::fadeOut(1.0f));
        if (weak) weak->runAction(act::removeSelf());
    });
    thumbnail->addChild(flourish);
    flourish->play();
}

}  // namespace

bool GachaGetRareItemPopups::initWithGachaPlayModel(GachaPlayModel* play, int gachaId) {
    gacha_ = ModelManager::getInstance()->getGachaDataManager()->getGachaModelByGachaID(gachaId);
    draw_ = play;
    if (play) {
        // The queue holds strong references, so the rewards stay valid while the popups before
        // them are open. A null play leaves the queue empty, and showPopup then finishes at once.
        for (GachaRareItemModel* reward : gacha_rewards::rareRewardsOf(*gacha_, *play)) queue_.emplace_back(reward);
    }
    return true;
}

void GachaGetRareItemPopups::showPopup() {
    if (isStarted_) return;
    isStarted_ = true;
    if (!draw_ || draw_->getPanelList().empty()) return finish();
    showGetRareItemPanelsPopup();
    ++counter_;
}

void GachaGetRareItemPopups::showNextPopup() {
    current_ = nullptr;
    // The summary counts as the first popup, so the queue lags the counter by one. After the
    // summary the counter is 1 and queue_[0] is shown; with two rewards, the call that finds the
    // counter at 3 gets index 2 and finishes.
    const std::size_t index = counter_ - 1;
    if (index >= queue_.size()) return finish();
    // Raised before anything is shown, because open calls back into this method when a popup could
    // not be made. Raising it later would pick the same reward again.
    ++counter_;
    const GachaRareItemModel& reward = *queue_[index];
    // The first kind that is set decides the popup, so the order matters for a reward that carries
    // several. One with none of them is passed over by the call at the end, which moves on to the
    // next index.
    if (reward.getPresent()) return showGetRareItemPresentPopup(reward);
    if (reward.getMail()) return showGetRareItemMailPopup();
    if (reward.getAlbumStory()) return showGetRareItemStoryPopup(reward);
    if (reward.getCharacter()) return showGetRareItemCharacterPopup(reward);
    showNextPopup();
}

void GachaGetRareItemPopups::finish() {
    // The delegate hears of the end once, even if the chain gets here again.
    if (isFinished_) return;
    isFinished_ = true;
    if (delegate_) delegate_->gachaGetRareItemPopupsDidFinishShowAllPopups();
}

void GachaGetRareItemPopups::open(Popup* popup, engine::Node* content, int ok) {
    // A popup that could not be created is skipped, since no popupRemoved would ever come from it
    // to continue the chain.
    if (!popup) return showNextPopup();
    popup->setDelegate(this);
    if (content) {
        popup->addPart(content);
        // The content belongs to the popup and holds this tap handler, so a strong pointer here
        // would form a cycle.
        WeakPtr<Popup> weak = popup;
        onTap(content, ok, [weak] {
            if (weak) weak->hide();
        });
    }
    current_ = popup;
    popup->show();
}

void GachaGetRareItemPopups::showGetRareItemPanelsPopup() {
    Popup* popup = Popup::createTemplateFor<Summary>("");
    if (popup) popup->hideCloseButton();
    engine::Node* sheet = UIGenerator::create(Summary::kPath);
    const RefList<GachaPanelModel> drawn = draw_->getPanelList();
    // A gacha of fewer hearts than the sheet has places leaves the others without a mark.
    for (int number = 1; sheet && number <= kSheetSize; ++number) setShown(sheet, Summary::kNew1 + number - 1, false);
    for (const auto& panel : gacha_->getGachaPanels()) {
        const int number = panel->getPanelNo();
        // Panels numbered outside 1 to 8 have no place on the sheet and are left out.
        if (!sheet || number < 1 || number > kSheetSize) continue;
        auto* thumbnail = findByTag(sheet, Summary::kThumb1 + number - 1);
        engine::Node* cover = findByTag(sheet, Summary::kCover1 + number - 1);
        if (!thumbnail || !cover) continue;
        setPicture(sheet, Summary::kThumb1 + number - 1, "gacha/thumbnail/panel/" + panel->getPanelThumbnailImage());
        const int hit = hitsOf(drawn, panel->getPanelId());
        // The panel's count already includes this draw, so the hits are taken off to find what was
        // held before. A count of 3 with 2 hits leaves 1, an old heart; a count of 2 with 2 hits
        // leaves 0, a new one.
        const bool heldBefore = panel->getPanelCount() - hit >= 1;
        if (heldBefore) {
            cover->setVisible(false);
            setShown(sheet, Summary::kNew1 + number - 1, false);
        } else {
            // A heart not held before keeps its cover. A normal piece has no cover picture of its
            // own, so the one in the layout stays.
            if (const std::string picture = gacha_rarity::coverImage(panel->getPanelType()); !picture.empty())
                setPicture(sheet, Summary::kCover1 + number - 1, picture);
            setShown(sheet, Summary::kNew1 + number - 1, hit > 0);
        }
        // Only a first win plays the flourish and fades the cover; a repeated hit gets just the
        // frame and sparkles, as its cover is already hidden.
        if (hit > 0 && !heldBefore) revealNew(thumbnail, cover);
        if (hit > 0) markHit(thumbnail);
    }
    if (sheet) setText(sheet, Summary::kHits, gacha_rewards::hitText(*gacha_, drawn));
    open(popup, sheet, Summary::kOk);
}

std::string GachaGetRareItemPopups::miniPortrait() const {
    // The tutorial gacha's character id stands for no portrait of its own, so the narrator's is
    // used.
    const int character = gacha_->getCharacterID() == CharacterModel::kTutorialGacha ? CharacterModel::kNarrator
                                                                                     : gacha_->getCharacterID();
    return engine::format("chara/thumbnail/minichara/character_minichara_upper_%d.png", character);
}

bool GachaGetRareItemPopups::isNewGetPiece(GachaRareItemRarity rarity) const {
    return gacha_rewards::isNewPiece(*gacha_, draw_, rarity);
}

namespace {

std::string rewardImageOf(const GachaModel& gacha, const GachaRareItemModel& reward) {
    // A reward of normal rarity has index -1 and gets an empty path instead of reading outside the
    // array.
    const int index = gacha_rarity::indexOf(reward.getRare());
    return index < 0 ? std::string() : gacha_rarity::rewardImages(gacha)[index];
}

}  // namespace

void GachaGetRareItemPopups::showGetRareItemPresentPopup(const GachaRareItemModel& reward) {
    Popup* popup = Popup::createTemplateFor<Present>("特典アバターGET!");
    if (popup) popup->hideCloseButton();
    // The placeholders are matched by position: reward picture, portrait, description. Their order
    // must follow the layout.
    engine::Node* content = UIGenerator::create(
        Present::kPath, withPlaceholders({rewardImageOf(*gacha_, reward), miniPortrait(), reward.getDescription()}));
    open(popup, content, Present::kOk);
}

void GachaGetRareItemPopups::showGetRareItemMailPopup() {
    // The same swap as in miniPortrait, so that the tutorial letter carries the narrator's name.
    // If the character is unknown, the name is empty and the popup still opens.
    const int character = gacha_->getCharacterID() == CharacterModel::kTutorialGacha ? CharacterModel::kNarrator
                                                                                     : gacha_->getCharacterID();
    const CharacterModel* model =
        ModelManager::getInstance()->getCharacterDataManager()->getCharacterModelByCharacterID(character);
    const std::string name = model ? model->getCharaName() : "";
    Popup* popup = Popup::createTemplateFor<Mail>(engine::format("%sからの手紙GET!", name.c_str()));
    open(popup, UIGenerator::create(Mail::kPath, withPlaceholders({name})), Mail::kOk);
}

void GachaGetRareItemPopups::showGetRareItemStoryPopup(const GachaRareItemModel& reward) {
    // The reward's description is the story's title here and fills the %s. A story already owned
    // gets the second sentence, but its popup opens all the same.
    const char* pattern = isNewGetPiece(reward.getRare()) ? "彼目線サイドストーリー「%s」をGETしました!"
                                                          : "彼目線サイドストーリー「%s」は既に持っています。";
    Popup* popup = Popup::createTemplateFor<Story>("特典ストーリーGET!");
    if (popup) popup->hideCloseButton();
    engine::Node* content = UIGenerator::create(
        Story::kPath,
        withPlaceholders({rewardImageOf(*gacha_, reward), engine::format(pattern, reward.getDescription().c_str())}));
    open(popup, content, Story::kOk);
}

void GachaGetRareItemPopups::showGetRareItemCharacterPopup(const GachaRareItemModel& reward) {
    const bool isNew = isNewGetPiece(reward.getRare());
    Popup* popup = isNew ? Popup::createTemplateFor<MetFirst>("特典アバターGET!")
                         : Popup::createTemplateFor<MetAgain>("特典アバターGET!");
    if (popup) popup->hideCloseButton();
    const VariantMap placeholders =
        withPlaceholders({rewardImageOf(*gacha_, reward), miniPortrait(), reward.getDescription()});
    // Both layouts take the same three placeholders, and MetFirst::kOk also fits MetAgain because
    // the tags are asserted equal above.
    open(popup, UIGenerator::create(isNew ? MetFirst::kPath : MetAgain::kPath, placeholders), MetFirst::kOk);
}
