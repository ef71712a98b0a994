/*
 * Shows one character's gachas as a table of banners and unlocks the unread ones on screen. Init
 * takes the gachas by character and the unread ids once; the table reads shownGachas_, which
 * selectOtherCharacterGacha swaps for another list. Cells enter in two steps:
 * prepareEnterAnimation after reloadData, then startEnterAnimation from didAppear or from the
 * delayed part of a character change. Half a second after that animation ends,
 * didFinishTableViewAnimation opens the unread gachas of the shown list and fades lock into
 * banner. Until then tableCellAtIndex draws an unread gacha as locked, whatever its status.
 */
#include "Layers/Gacha/LayerGacha.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Banner/Banner.h"
#include "Layers/Gacha/GachaCharacterSelect.h"
#include "Layers/Gacha/GachaRarities.h"
#include "Layers/Gacha/GachaRarityTurner.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Character/CharacterModel.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/ShownManager.h"
#include "engine/actions/Actions.h"
#include "layouts/gacha/gacha.h"

#include "layouts/gacha/places.h"
namespace {

namespace act = engine::act;
using RarePopup = json::gacha::GachaRareItemPopup;
using Shown = ShownManager::ShownType;
// Tags by which a recycled cell finds its two images again; both tableCellAtIndex and
// unlockGachaAnimation rely on them.
constexpr int kBanner = 101, kLock = 102;
using Top = layout::gacha::GachaTop;

std::string nameOf(int character) {
    return ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(character);
}

// Banner and lock both go to the same spot, so one covers the other exactly and the unlocking can
// fade between them in place.
BaseSprite* addBannerImage(engine::Node* cell, const std::string& path, int tag) {
    auto* image = BaseSprite::create(path);
    arrange(Top::kPath, {{Top::kBanner, image}});
    image->setTag(tag);
    cell->addChild(image);
    return image;
}

}  // namespace

bool LayerGacha::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground("gacha/gacha_background.png");
    GachaDataManager* manager = ModelManager::getInstance()->getGachaDataManager();
    shownCharacter_ = ModelManager::getInstance()->getUserModel()->getCharaId();
    unseenGachas_ = manager->getNotReadGachaIdList();
    gachas_ = manager->getFreeGachaData();
    shownGachas_ = gachas_[shownCharacter_];

    const float width = getContentRect().size.width;
    const Rect screen{0, 0, width, getLayerSize().height};
    // On a short screen the list and the column start under the title bar.
    const float top = std::min(spotRect(Top::kPath, Top::kHighest, screen).minY(),
                               spotRect(Top::kPath, Top::kUnderBar, getContentRect()).minY());
    // A strip without height at that y: the list and the character select are both placed against
    // it, so they move down together.
    const Rect row{0, top, width, 0};
    const Rect list = spotRect(Top::kPath, Top::kList, row);
    auto* table = KRTTableView::create(this, list.size);
    table->setDelegate(this);
    table->setKRTTableViewDelegate(this);
    table->setEnterAnimationType(KRTTableView::EnterAnimationType::CellSlideIn);
    table->setPosition(list.origin);
    addChild(table);
    table_ = table;

    std::vector<int> characters;
    // The tutorial's entry is keyed like a character but is not offered for selection.
    for (const auto& [character, list] : gachas_) {
        if (character != CharacterModel::kTutorialGacha) characters.push_back(character);
    }
    if (auto* select = GachaCharacterSelect::createWithGachaCharaters(std::move(characters), this)) {
        arrange(Top::kPath, {{Top::kSelect, select}}, row);
        addChild(select);
    }
    if (auto* banner = Banner::createWithBannerType(BannerModelManager::BannerType::GachaTop, 1.0f)) {
        banner->setIgnoreAnchorPointForPosition(false);
        // Clear of the navigation bar, which is higher here than the strip's place assumes.
        arrange(Top::kPath, {{Top::kBanners, banner}}, screen);
        addChild(banner);
    }
    return true;
}

// The reload draws the rows anew from the current statuses and unread ids, for instance after a
// return from the detail screen. The enter animation is only prepared here; didAppear starts it.
void LayerGacha::willAppear() {
    setTitleWithCharacterID(shownCharacter_);
    table_->reloadData();
    table_->prepareEnterAnimation();
}

void LayerGacha::setTitleWithCharacterID(int characterId) {
    setTitleBar(engine::format("ハートガチャ %s", nameOf(characterId).c_str()), false);
}

Size LayerGacha::cellSizeForTable(engine::TableView*) {
    return spotRect(Top::kPath, Top::kRow, {}).size;
}

// A dequeued cell still carries the state of the row it showed before, so textures, visibility and
// opacity are all set again here, for new and recycled cells alike. Exactly one of the two images
// ends up visible.
engine::TableViewCell* LayerGacha::tableCellAtIndex(engine::TableView* table, int index) {
    const GachaModel& gacha = *shownGachas_[index];
    const std::string bannerPath = gacha_rarity::bannerImage(gacha);
    const std::string lockPath = engine::format("gacha/thumbnail/gacha_%d_lock.png", gacha.getGachaID());
    auto* cell = table->dequeueCell<engine::TableViewCell>();
    if (!cell) {
        cell = engine::TableViewCell::create();
        addBannerImage(cell, bannerPath, kBanner);
        addBannerImage(cell, lockPath, kLock);
    }
    auto* banner = cell->getChildByTag<BaseSprite>(kBanner);
    auto* lock = cell->getChildByTag<BaseSprite>(kLock);
    // A cell that lacks one of the tagged images is handed back as it is.
    if (!banner || !lock) return cell;
    banner->setTexture(bannerPath);
    lock->setTexture(lockPath);
    // unlockGachaAnimation leaves the lock at opacity 0 and starts the banner from 0; without
    // these resets a reused cell could show an empty row.
    banner->setOpacity(255);
    const bool isUnseen = std::ranges::count(unseenGachas_, gacha.getGachaID()) > 0;
    const bool isOpen = gacha.getGachaStatus() == GachaModel::GachaStatus::Open;
    // An open gacha whose id is still unread shows its lock, so that the unlocking has a picture
    // to start from. Once didFinishTableViewAnimation has erased the id, the same row draws its
    // banner.
    banner->setVisible(isOpen && !isUnseen);
    lock->setVisible(!isOpen || isUnseen);
    lock->setOpacity(255);
    return cell;
}

void LayerGacha::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // The reference keeps the record alive on its own, even if shownGachas_ is replaced meanwhile.
    // Only the status decides what follows, not whether the row still shows its lock.
    const RefPtr<GachaModel> gacha = shownGachas_.at(cell->getIdx());
    if (gacha->getGachaStatus() == GachaModel::GachaStatus::Open) {
        pushLayer(LayerType::GachaDetail, VariantMap{{"GachaID", gacha->getGachaID()}});
    } else {
        showGachaRareItemPopup(*gacha);
    }
}

// Changes the list in three steps: at once the new rows are loaded and the title bar goes, after
// 0.6 seconds the rows enter under the new title, and after 1.2 seconds the next choice is
// accepted. A call in between is dropped, not queued, so two changes never overlap. The enter
// animation ends in the same callback as on arrival, so the new character's unread gachas unlock
// too.
void LayerGacha::selectOtherCharacterGacha(int characterId) {
    if (!isSelectionFinished_) return;
    isSelectionFinished_ = false;
    shownCharacter_ = characterId;
    // A character without an entry gets an empty list, where at() alone would throw.
    shownGachas_ = gachas_.contains(characterId) ? gachas_.at(characterId) : RefList<GachaModel>{};
    table_->reloadData();
    table_->prepareEnterAnimation();
    hideStatusAreaAndTitleBar(true);
    runAction(act::sequence({act::delay(0.6f), act::call([this, characterId] {
                                 table_->startEnterAnimation();
                                 setTitleWithCharacterID(characterId);
                                 showTitleBar(true);
                                 hideStatusArea(true);
                             }),
                             act::delay(0.6f), act::call([this] { isSelectionFinished_ = true; })}));
}

// The partner is read again here rather than taken from init. For the partner's own list the popup
// gives the gacha's unlock text; for another character it says that the gacha can only be played
// while that character is the partner.
void LayerGacha::showGachaRareItemPopup(const GachaModel& gacha) {
    const bool isPartner = shownCharacter_ == ModelManager::getInstance()->getUserModel()->getCharaId();
    const std::string name = nameOf(gacha.getCharacterID());
    const std::string text =
        isPartner ? gacha.getGachaUnlockText()
                  : engine::format("%sを恋のお相手に選択しているときだけ%s編のガチャを回すことができるよ!",
                                   name.c_str(), name.c_str());
    const auto images = gacha_rarity::rewardImages(gacha);
    Popup* popup = Popup::createTemplateFor<RarePopup>("もらえる特典はこちら");
    if (!popup) return;
    popup->setDelegate(this);
    // The placeholders are filled by position: three reward images, then the text.
    Node* content = UIGenerator::create(RarePopup::kPath, withPlaceholders({images[0], images[1], images[2], text}));
    // Without content the popup still opens, only with its title and no turning rewards.
    if (content) {
        popup->addPart(content);
        if (auto* turner = GachaRarityTurner::attach(
                content, {RarePopup::kRare, RarePopup::kRarePlus, RarePopup::kPremier},
                {RarePopup::kRareButton, RarePopup::kRarePlusButton, RarePopup::kPremierButton}))
            turner->start(1.0f);
    }
    rarePopup_ = popup;
    popup->show();
}

// A short rest after the rows have come in, so that the unlocking does not run into their
// movement.
void LayerGacha::didFinishTableViewEnterAnimation(KRTTableView*) {
    scheduleOnce("unlock", 0.5f, [this](float) { didFinishTableViewAnimation(); });
}

// Unlocks the unread gachas of the shown list and leaves other characters' ids for the time their
// list is shown. With unread ids 5 and 9 and a list of 5 and 7, gacha 5 is unlocked, 7 is passed
// over and 9 stays unread.
void LayerGacha::didFinishTableViewAnimation() {
    if (unseenGachas_.empty()) return;
    for (int index = 0; index < std::ssize(shownGachas_); ++index) {
        GachaModel& gacha = *shownGachas_[index];
        // The erase is test and bookkeeping in one: a count of 0 means the gacha was not unread,
        // and an erased id cannot unlock a second time.
        if (std::erase(unseenGachas_, gacha.getGachaID()) == 0) continue;
        ShownManager::getInstance()->add(Shown::Gacha, gacha.getGachaID());
        gacha.setGachaStatus(GachaModel::GachaStatus::Open);
        // The record is already open at this point, so a row without a cell misses only the
        // animation and is drawn with its banner when its cell is next made.
        if (Node* cell = table_->cellAtIndex(index)) unlockGachaAnimation(cell);
    }
}

// Fades the lock out and the banner in over the same second. The banner was hidden by
// tableCellAtIndex, so it must be made visible, at opacity 0 to avoid a flash at full strength.
void LayerGacha::unlockGachaAnimation(engine::Node* cell) {
    auto* banner = cell->getChildByTag<BaseSprite>(kBanner);
    auto* lock = cell->getChildByTag<BaseSprite>(kLock);
    if (!banner || !lock) return;
    banner->setOpacity(0);
    banner->setVisible(true);
    lock->runAction(act::fadeOut(1.0f));
    // The sparkles wait for the fade to end and become children of the banner, so they move with
    // the row when the table scrolls.
    banner->runAction(act::sequence({act::fadeIn(1.0f), act::callWithNode([](Node* node) {
                                         for (const int spot : {Top::kSparkle, Top::kSparkle2}) {
                                             auto* sparkles = ParticleEffectManager::getInstance()->getEffect(
                                                 ParticleEffectManager::EffectType::GachaUnlock);
                                             if (!sparkles) continue;
                                             sparkles->setPosition(spotRect(Top::kPath, spot, {}).origin);
                                             node->addChild(sparkles);
                                         }
                                     })}));
}
