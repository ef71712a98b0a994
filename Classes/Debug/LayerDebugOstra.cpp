/*
 * Collects separate trials of buttons, text fields, popups and layouts, filled with dummy values.
 * `init` only measures the screen, lays the blue background and opens the event status popup; the
 * other trials are called one by one. Some popups open through `show`, others are added to this
 * layer or to the running scene. The popup callbacks at the end work as a pair: a text field is
 * made when a popup is shown and taken away before the popup goes.
 */
#include "Debug/LayerDebugOstra.h"

#include "Animations/PopUpAnimation.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/EasyPopup.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/ScrollableTextView.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/MiniGame/CellMiniGameHistory.h"
#include "Layers/ScenarioEvent/Home/PopupScenarioEventStatus.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/Platform/WebView.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/UnicodeData.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/MenuItem.h"
#include "layouts/debug/debug.h"

namespace {

constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

/// A long notice with Latin letters, digits, punctuation and Japanese.
constexpr char kNoticeText[] =
    "注意事項\nLorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et "
    "dolore magna aliqua. 0123456789 !?#$%&()[]{}<>;:,.\n"
    "ガチャメダルは、イベント期間中にだけ使えます。期間が終わると、残ったメダルは消えてしまいます。"
    "交換できるアイテムは、毎日のお知らせで確かめてください。\n"
    "Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat. "
    "Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur. "
    "メダルの数は、画面の右上に出ています。足りないときは、ショップで買い足せます。";

// Builds the options of a layout: the values for its placeholders, in order, and a size if one is
// given. A height or width of 0 leaves its key out. Height comes before width, so
// `optionsWith({"a"}, 100, 400)` asks for a height of 100 and a width of 400.
VariantMap optionsWith(VariantList placeholders, int height = 0, int width = 0) {
    VariantMap options{{"placeholders", std::move(placeholders)}};
    if (height) options["changeableHeight"] = height;
    if (width) options["changeableWidth"] = width;
    return options;
}

}  // namespace

LayerDebugOstra::LayerDebugOstra() = default;
LayerDebugOstra::~LayerDebugOstra() = default;

bool LayerDebugOstra::init() {
    if (!LayerDebugBase::init()) return false;
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    visibleHeight = static_cast<int>(visible.height);
    visibleWidth = static_cast<int>(visible.width);
    init_bg();
    // The status popup may be null, and the layer then opens without it.
    if (Popup* status = PopupScenarioEventStatus::createWithSelf()) status->show();
    return true;
}

// The fill takes the layer's size, while the two stored numbers take the director's visible size,
// cut to whole units. It is added first, so that what later trials add with the same order is
// drawn over it.
void LayerDebugOstra::init_bg() {
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(kBlue, getLayerSize().width, getLayerSize().height));
    visibleHeight = static_cast<int>(visible.height);
    visibleWidth = static_cast<int>(visible.width);
}

// Hangs from the top edge by its top left corner, so `visibleHeight` must be set first: at a
// height of 1136 the button covers y 1056 to 1136.
void LayerDebugOstra::init_Button_Left_Up() {
    buttonLeftUp = addCaptionedButton("XXX", 20, {150, 80}, anchor::kTopLeft, {0, static_cast<float>(visibleHeight)});
}

// Placed by fixed numbers, not by the visible size: from its bottom left corner it covers x 490 to
// 640 and y 800 to 880.
void LayerDebugOstra::init_Button_Right_Up() {
    buttonRightUp = addCaptionedButton("XXX", 20, {150, 80}, anchor::kBottomLeft, {490, 800});
}

void LayerDebugOstra::init_notification() {
    // Text wraps at 640 and is centred on x 320, so a full line reaches from 0 to 640.
    notificationLabel = BaseLabel::createWithTTF(FontUtils::getConfig(35, FontUtils::FontType::Regular),
                                                 "Notification Here", engine::TextHAlignment::Center, 640);
    notificationLabel->setTextColor({0, 255, 0, 255});
    notificationLabel->setPosition(320, 900);
    addChild(notificationLabel);
}

// A single-line field near the top. The last argument is what sets it apart from the second field:
// false here, true there, matching the wrapping that each hint announces.
void LayerDebugOstra::init_Textinput_1() {
    textInput1 = TextInput::create({200, visibleHeight - 100.0f, 400, 100}, "textinput_1", "Wrap NOT allowed", 18, kRed,
                                   engine::TextHAlignment::Left, true, false);
}

void LayerDebugOstra::init_Textinput_2() {
    textInput2 = TextInput::create({100, 700, 300, 300}, "2222", "Wrap allowed", 18, kRed, engine::TextHAlignment::Left,
                                   true, true);
}

// Shows a layout inside a popup and swaps in the picture of item 1 where it can.
void LayerDebugOstra::popup_event_gacha1() {
    ItemModel* item = ModelManager::getInstance()->getItemModelManager()->getItemById(1);
    Popup* popup = Popup::createByTemplate(560, "", 632);
    using Premium = popups::debug::PremiumSpecial;
    UIGenerator* node = UIGenerator::create(
        Premium::kPath,
        optionsWith({"avatar_name", "charming_value", "caption", "debug_bench/rare_item_image.png"}, 560, 572));
    // The cast gives null when the tag is absent or belongs to something other than a sprite. In
    // that case, or without an item or a picture, the layout keeps its own image.
    auto* thumbnail = dynamic_cast<engine::Sprite*>(findOptionalTag(node, Premium::kThumbnail));
    BaseSprite* picture = item && thumbnail ? item->getThumbnailImage() : nullptr;
    // Only the texture is taken over; the item's sprite itself is not added to the popup.
    if (picture) thumbnail->setTexture(picture->getTexture());
    popup->addPart(node);
    popup->show();
}

// A popup with two picture buttons and a narrator. Both touch callbacks are empty, so the trial
// shows the look and starts no purchase.
void LayerDebugOstra::popup_event_gacha2() {
    EasyPopup* popup = EasyPopup::createByTemplate(500, "ガチャメダルがないよ！");
    popup->addLeftBtn("debug_bench/button_combined_sale.png")->setTouchEndCallback([](Ref*) {});
    popup->addRightBtn("debug_bench/button_purchase_medal.png")->setTouchEndCallback([](Ref*) {});
    NarratorSprite* narrator = NarratorSprite::createWithSerif("add your text here", CharacterModel::kNarrator);
    narrator->setPosition(285, 310);
    popup->addPart(narrator);
    popup->show();
}

void LayerDebugOstra::popup_event_gacha3() {
    EasyPopup* popup = EasyPopup::createByTemplate(750, "注意事項");
    // The notice sits in a view 500 by 500, and its mix of scripts and long lines tries out
    // wrapping and scrolling.
    popup->addPart(ScrollableTextView::create(kNoticeText, {40, 50, 500, 500}, 33));
    popup->show();
}

void LayerDebugOstra::demo_Draw_Popup_Aisatsu_Done() {
    Popup* popup = Popup::createByTemplate(630, "test popup ", 632);
    // Placeholder values may be strings or numbers in the same list, as here.
    UIGenerator* node = UIGenerator::create("layout/friend/ui_friend_money_increased.json",
                                            optionsWith({"sdfsdf", 34234, 111111}, 100, 400));
    node->setAnchorPoint(anchor::kMiddle);
    node->setPosition(100, 100);
    popup->addPart(node);
    popup->show();
}

void LayerDebugOstra::popup_friend_put_into_blacklist() {
    using Blacklist = popups::debug::FriendPutIntoBlacklist;
    Popup* popup = Popup::createFromJsonFile(Blacklist::kPath, true);
    // Goes to the running scene instead of this layer, so a scene must be running when this is
    // called.
    engine::Director::getInstance()->getRunningScene()->addChild(popup);
    popup->hideCloseButton();
    // The template's close button is hidden, so the layout's own button takes over the closing. It
    // is wired up only if the tag exists and is a touchable sprite of this type.
    if (auto* close =
            dynamic_cast<NinePatchTouchableSprite*>(findOptionalTag(popup->getContentLayer(), Blacklist::kClose)))
        close->setTouchEndCallback([popup](Ref*) { popup->hide(); });
}

// Only builds the popup: the caller has to put it on the screen.
Popup* LayerDebugOstra::popupToDo() {
    return Popup::createFromJsonFile("popups/debug/todo.json", true);
}

// From here to `test_gacha_popup` the popups come from layout files and become children of this
// layer, without a call of `show`.
void LayerDebugOstra::chara_change_refused1() {
    addChild(Popup::createFromJsonFile("popups/debug/chara_change_refused_3.json", true,
                                       optionsWith({"_item_name", "debug_bench/shop_33.png", "200"}), true));
}

void LayerDebugOstra::eventStill_obtained() {
    Popup* popup = Popup::createFromJsonFile("popups/debug/story_still_letter_received.json", true);
    addChild(popup);
    // The popup is already on the layer when its animation is started.
    PopUpAnimation::animationLetterReceived(popup, 1.0f, 0.5f, 1.5f);
}

void LayerDebugOstra::specialStory_obtained() {
    Popup* popup = Popup::createFromJsonFile("popups/debug/story_still_special_story.json", true);
    addChild(popup);
    PopUpAnimation::animationSpecialStory(popup, 1.0f, 0.6f);
}

void LayerDebugOstra::item_purchase_popup_0711_1030() {
    addChild(
        Popup::createFromJsonFile("popups/debug/shop_purchase_item_base.json", false,
                                  optionsWith({"shop/demo_onlyyyyyyyyyyy.png", "item name ", 44, 55, "###### \n", 1})));
}

void LayerDebugOstra::test_shop_item_selected() {
    addChild(Popup::createFromJsonFile(
        "popups/debug/shop_item_selected.json", true,
        optionsWith({"sdcard/thumbnail/3.png", "ItemNamexx", "charmValue", "goldPrice", "pointPrice"})));
}

void LayerDebugOstra::test_gacha_popup() {
    // One picture fills the first four of the eight placeholders; the texts take the other four.
    const char* thumbnail = "sdcard/thumbnail/3.png";
    addChild(Popup::createFromJsonFile("popups/debug/gacha_special.json", true,
                                       optionsWith({thumbnail, thumbnail, thumbnail, thumbnail, "ItemNamexx",
                                                    "charmValue", "goldPrice", "pointPrice"})));
}

// Returns the layout without a parent, with a height of 985 and a width of 620. Whoever adds it
// can find it again by tag 1.
UIGenerator* LayerDebugOstra::genResizableX() {
    UIGenerator* node =
        UIGenerator::create("layout/debug/TTTTTTTTTTitem_use_developing.json",
                            optionsWith({"#item name#", "#体力#", "20", "n", "0", "21", "※体力は100以上回復できません",
                                         "shop/shop_dummy_point.png", "n"},
                                        985, 620),
                            true);
    node->setTag(1);
    return node;
}

void LayerDebugOstra::demo_cell_minigame_history() {
    RefPtr<MiniGameHistoryModel> entry = engine::make<MiniGameHistoryModel>();
    entry->setTrainingResult(MiniGameInfo::TrainingResultType::Excellent);
    entry->setTotalGold(1200);
    entry->setAddGold(200);
    // The drawer and the entry are local and go when this returns, while the frame lives on as a
    // child of the layer. The frame must therefore not refer back to either.
    CellMiniGameHistory drawer;
    engine::NinePatch* frame = drawer.drawCell(*entry);
    frame->setPosition(320, 320);
    addChild(frame);
}

// Lays a plain white sheet of 640 by 1200 at the origin; no shader is set here.
void LayerDebugOstra::demoShaderSprite() {
    auto* white = engine::LayerColor::create(kWhite, 640, 1200);
    white->setPosition(0, 0);
    addChild(white);
}

// Centred on its point, the button covers x 170 to 470 and y 535 to 665. Its callback is empty, so
// a tap leads nowhere.
void LayerDebugOstra::changeBF() {
    addCaptionedButton("キャラ詳細へ", 30, {300, 130}, anchor::kMiddle, {320, 600})->setTouchEndCallback([](Ref*) {});
}

// Makes eight sample items. Ids and pictures start at 3, while names and descriptions count from
// 0: the first has id 3, "#itemName0#", a count of 10 and effect 1; the last has id 10,
// "#itemName7#", a count of 80 and effect 8.
VariantList LayerDebugOstra::item_use_2() {
    VariantList items;
    for (int i = 0; i < 8; ++i) {
        items.push_back(VariantMap{
            {"TotalCount", 10 * (i + 1)},
            {"ItemID", i + 3},
            {"ThumbnailImage", engine::format("sdcard/thumbnail/%d.png", i + 3)},
            {"Description", "#Description" + std::to_string(i) + "#"},
            {"ItemName", "#itemName" + std::to_string(i) + "#"},
            {"ItemEffect", i + 1},
        });
    }
    return items;
}

void LayerDebugOstra::demo_menu__item_use_popup_x8() {
    // The start of a menu of items that was never finished: it shows nothing.
    [[maybe_unused]] const std::vector<engine::MenuItem*> items;
    engine::Label::createWithTTF({"fonts/migu-2m-bold.ttf", 40}, "Story Ticket");
}

// Makes the field only once the popup is on the screen. `popupInputRect` is read at this moment,
// so it must be set before. The field is kept in the same member that `init_Textinput_1` uses.
void LayerDebugOstra::popupShown(Popup*) {
    Print::log("LayerDebugOstra::popupShown / =================== popupShown ");
    textInput1 = TextInput::create(popupInputRect, "", "入力してください", 30,
                                   FontUtils::getFontColor(FontUtils::FontColor::Pink), engine::TextHAlignment::Center,
                                   false, false);
}

void LayerDebugOstra::popupWillRemove(Popup*) {
    // The check covers a popup that goes before any field was made.
    if (textInput1) textInput1->remove();
    Print::log("LayerDebugOstra::popupWillRemove / =================== popupWillRemove ");
}

void LayerDebugOstra::popupRemoved(Popup*) {
    Print::log("LayerDebugOstra::popupRemoved / =================== popupRemoved ");
}
