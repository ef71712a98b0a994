/*
 * Gives the item popups their building blocks: a lookup of the running event, nodes built from
 * layouts, icons and pickers, and hint lines about story missions. The helpers work on the parent
 * or popup passed in and keep no state of their own. Those that create a node also attach it, so
 * the returned pointer is for later access and not for adding it again.
 */
#include "Layers/Item/ItemPopupParts.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/NumberInput.h"
#include "BaseClasses/Tags.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/User/UserModel.h"
#include "Protocol.h"
#include "UtilClasses/FontUtils.h"
#include "engine/text/Label.h"

namespace item_popup {
namespace {

// Zero when `isMission` is false for the type, so the hints below, which test for more than zero,
// come out empty.
int lacking(StoryMissionType type) {
    return user()->isMission(type) ? ModelManager::getInstance()->getMissionModelManager()->getRequiredValue(type) : 0;
}

}  // namespace

std::optional<int> currentEventId() {
    const std::vector<int> ids = ScenarioEventCommonModelManager::getAvailableScenarioEventIds();
    // Should several events be available, the first one listed counts as current.
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

engine::Node* addLayout(Popup* popup, const std::string& path, VariantList placeholders) {
    auto* sheet = engine::Node::create();
    if (const engine::Node* area = popup->getContentLayer()) sheet->setContentSize(area->getContentSize());
    UIGenerator::addByJSON(sheet, path, withPlaceholders(std::move(placeholders)));
    popup->addPart(sheet);
    return sheet;
}

engine::Node* addIcon(engine::Node* parent, const BaseItemModel* item, Vec2 position) {
    BaseSprite* icon = item->getThumbnailImage();
    icon->setPosition(position);
    parent->addChild(icon);
    return icon;
}

NumberInput* addPicker(engine::Node* parent, const Rect& spot, int max, int initial, NumberInputDelegate* delegate) {
    // One purchase or use takes no more items than the server's bound of "item_count".
    const int most = static_cast<int>(std::min<long long>(max, protocol::param::kItemCount.most));
    // Both the upper end and the start are cut: if the bound were 50, a `max` of 80 and an
    // `initial` of 60 would give a picker from 1 to 50 that starts at 50.
    auto* picker = NumberInput::create(spot.size, most, 1, std::min(initial, most), 1);
    picker->setPosition(spot.origin);
    picker->setDelegate(delegate);
    parent->addChild(picker);
    return picker;
}

Rect spotOf(const std::string& path, int tag) {
    return spotRect(path, tag, {});
}

Vec2 spotIn(const std::string& path, int tag) {
    return spotOf(path, tag).origin;
}

// Does nothing if `root` has no button with this tag, and leaves the caption out if the button has
// none.
void setChosen(engine::Node* root, int tag, bool isChosen) {
    if (auto* button = findByTag<NinePatchTouchableSprite>(root, tag)) {
        button->changeTextureWithFile(engine::format(
            "common/nine_patch/nine_patch_button/nine_patch_button_pink_1_round_25_%s.png", isChosen ? "on" : "off"));
        // The chosen picture is light, so its caption turns dark.
        using enum FontUtils::FontColor;
        if (auto* label = button->getChildByTag<engine::Label>(Touchable::kLabelTag)) {
            label->setTextColor(FontUtils::getFontColor(isChosen ? DarkBrown : White));
        }
    }
}

std::string eleganceHint() {
    const int value = lacking(StoryMissionType::ParameterCheck);
    return value > 0 ? engine::format("※パラメーター試練クリアまで後%d必要", value) : "";
}

std::string letterHint() {
    const int value = lacking(StoryMissionType::LetterAnnouncement);
    return value > 0 ? engine::format("※手紙貰えるまで後%dクイーン度必要", value) : "";
}

}  // namespace item_popup
