/*
 * Builds the screen after the first gacha at whichever step the settings say the player has
 * reached. With the gift step open it shows the avatar, the reward panel and a chain of popups;
 * with it done it shows the partner's gacha instead. What init builds decides what an arrival
 * starts: the popup chain, the gift's guide or the opened gacha's popup. The steps share the two
 * settings flags, chain_, and the weak pointers to the avatar's box and the reward's panel, which
 * later steps fade out.
 */
#include "Layers/Gacha/LayerGachaTutorialResult.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/CascadeOpacityLayer.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Gacha/LayerGachaTutorial.h"
#include "Layers/Shared/NewcomerAchievePopup.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Item/ItemModel.h"
#include "Models/ModelManager.h"
#include "UtilClasses/JsonUtils.h"
#include "layouts/gacha/tutorial.h"

namespace {

using Guide = UserConfig::TutorialFirstAccessType;
using Reward = layout::gacha::TutorialReward;
using Places = layout::gacha::TutorialResult;
constexpr char kTitle[] = "ハートガチャ";
/// The choice of the avatar lists that holds everything the garden avatar can wear.
constexpr char kGardenCategory[] = "1001";

bool isDone(Guide step) {
    return UserConfig::getInstance()->getFirstAccess(step);
}

/// A layer that fades as one, of `size`, at the spot `tag` of the result's places within `frame`.
CascadeOpacityLayer* fadingBox(Size size, int tag, const Rect& frame) {
    // The box is placed by its anchor point like other nodes, hence the flag is turned off before
    // arrange.
    auto* box = CascadeOpacityLayer::create();
    box->setContentSize(size);
    box->setIgnoreAnchorPointForPosition(false);
    arrange(Places::kPath, {{tag, box}}, frame);
    return box;
}

}  // namespace

bool LayerGachaTutorialResult::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    // Missing arguments give gacha id 0 instead of an exception from at().
    gachaId_ = getArguments().contains("GachaID") ? getArguments().at("GachaID").asInt() : 0;
    setCommonLayerConfig(kCommonFrame);
    setBackground();

    GachaDataManager* gachas = ModelManager::getInstance()->getGachaDataManager();
    const RefPtr<GachaPlayModel> draw = gachas->getGachaPlayModel();
    // Both the draw and the gift's data are needed to play the remaining steps. If either is
    // missing, both steps are marked done.
    if (!isDone(Guide::TutorialGachaGetPresent) && (!draw || !gachas->getGachaTutorialItemModel())) {
        // The draw lives only in memory: after a restart the player goes on from the gacha it opened.
        UserConfig::getInstance()->completedFirstAccess(Guide::TutorialGachaChangeAvatar);
        UserConfig::getInstance()->completedFirstAccess(Guide::TutorialGachaGetPresent);
    }
    // Asked again because the block above may just have completed the step. The else branch is
    // reached with a draw in hand, which is why it dereferences draw without another check.
    if (isDone(Guide::TutorialGachaGetPresent)) {
        showGachaAppealLayer();
    } else {
        gacha_ = gachas->getGachaModelByGachaID(gachaId_);
        addAvatar();
        if (!isDone(Guide::TutorialGachaChangeAvatar) && !draw->getPresentList().empty()) {
            addRewardPanel(*draw);
            setGachaGetRareItemPopups(GachaGetRareItemPopups::createWithGachaPlayModel(draw, gachaId_));
            // A reward that cannot be put on leaves nothing to do here once it has been announced.
            if (!canPutOnReward()) chain_->setDelegate(this);
        } else if (!isDone(Guide::TutorialGachaChangeAvatar)) {
            // A draw without presents has nothing to put on, so the step is closed here and the
            // first arrival goes straight to the gift's guide.
            UserConfig::getInstance()->completedFirstAccess(Guide::TutorialGachaChangeAvatar);
        }
    }
    LayerGachaTutorial::addTallScreenFrame(*this);
    NewcomerAchievePopup::showAchieved();
    return true;
}

Rect LayerGachaTutorialResult::placesFrame() const {
    return {{}, {getContentRect().size.width, getLayerSize().height}};
}

void LayerGachaTutorialResult::addAvatar() {
    AvatarLayer* avatar = AvatarLayer::createWithType(AvatarLayer::AvatarLayerType::Garden, true);
    if (!avatar) return;
    CascadeOpacityLayer* box = fadingBox(avatar->getContentSize(), Places::kAvatar, placesFrame());
    avatar->setIgnoreAnchorPointForPosition(false);
    // Anchored at its bottom left corner and put at 0, 0, the avatar exactly fills the box that
    // was given its size.
    avatar->setAnchorPoint(anchor::kBottomLeft);
    avatar->setPosition(0, 0);
    box->addChild(avatar);
    addChild(box);
    avatarBox_ = box;
    avatar_ = avatar;
}

// Shows the draw's first present, looked up among the gacha's rare items by present id. The caller
// has checked that the list is not empty. If no rare item matches or it has no item, rewardPanel_
// stays null and didChangeAvatar skips the fade.
void LayerGachaTutorialResult::addRewardPanel(const GachaPlayModel& draw) {
    const int presentId = draw.getPresentList().front()->getPresentId();
    const RefList<GachaRareItemModel> rewards = gacha_->getGachaRareItems();
    const auto reward = std::ranges::find_if(rewards, [presentId](const GachaRareItemModel* item) {
        return item->getPresent() && item->getPresent()->getPresentId() == presentId;
    });
    if (reward == rewards.end()) return;
    const PresentModel& present = *(*reward)->getPresent();
    BaseItemModel* item = present.getItem();
    if (!item) return;

    std::string about;
    if (present.getType() == PresentModel::PresentType::Avatar) {
        // This is what canPutOnReward tests; for other kinds of present it stays null and the
        // change button does nothing.
        rewardAvatarItem_ = item;
        about = static_cast<const AvatarItemModel*>(item)->getDescription();
    } else if (const auto* consumable = dynamic_cast<const ItemModel*>(item)) {
        about = engine::format("アイテム効果 : %d", consumable->getEffect());
    }
    Node* panel = UIGenerator::create(Reward::kPath, withPlaceholders({item->getName(), about}));
    if (!panel) return;
    const Node* spot = findByTag(panel, Reward::kIcon);
    // The height check guards the division below. A spot 80 high and an icon 160 high give a scale
    // of 0.5, and the width follows in proportion.
    if (BaseSprite* icon = item->getThumbnailImage(); spot && icon && icon->getContentSize().height > 0) {
        icon->setScale(spot->getContentSize().height / icon->getContentSize().height);
        putInPlace(panel, Reward::kIcon, icon);
    }
    onTap(panel, Reward::kChange, [this] { onPushChangeAvatarButton(); });
    // Kept as the point from which the sparkles of the change start.
    changeButton_ = findByTag(panel, Reward::kChange);

    CascadeOpacityLayer* box = fadingBox(Reward::kSize, Places::kReward, placesFrame());
    box->addChild(panel);
    addChild(box);
    rewardPanel_ = box;
}

// Asks the avatar database for the owned items under the garden category's condition and looks for
// the reward's id among them. An absent category gives an empty condition, which counts as not
// wearable and runs no query. It is asked when the screen is built and again on the tap.
bool LayerGachaTutorialResult::canPutOnReward() const {
    if (!rewardAvatarItem_) return false;
    const VariantMap categories = JsonUtils::getMapFromFilePath("json/common_parts/category.json");
    const std::string condition = getString(getMap(categories, kGardenCategory), "sql");
    if (condition.empty()) return false;
    const RefList<AvatarItemModel> owned = AvatarItemDBHelper::getOwnedAvatarItems(condition);
    return std::ranges::count(owned, rewardAvatarItem_->getItemId(), &AvatarItemModel::getItemId) > 0;
}

void LayerGachaTutorialResult::transitionLayerAnimationWillStart(bool incoming) {
    if (incoming) didFinishTransitionLayer(incoming);
}

void LayerGachaTutorialResult::didFinishTransitionLayer(bool) {
    setTitle(kTitle);
    hideTitleBarBackButton(false);
}

void LayerGachaTutorialResult::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming) return;
    // The later step is tested first, because a player who has the gift has also passed the avatar
    // change.
    if (isDone(Guide::TutorialGachaGetPresent)) return showOpenGachaPopup();
    if (isDone(Guide::TutorialGachaChangeAvatar)) return showTutorialGetPresent();
    // The chain starts only once, however often the screen comes back.
    if (chain_) chain_->showPopup();
}
