/*
 * Builds small popups on the `Popup` template from buttons, labels and panels that take one call
 * each. A factory makes the popup first, because sizes and corners are taken from its content
 * layer. Buttons go from a `PopupButton` to a picture path and through `makeButton`, which also
 * picks their sound by that path; labels go through `addText`. Both end in `addUI`, which drops
 * null nodes, so a piece that could not be made is left out of the popup.
 */
#include "BaseClasses/EasyPopup.h"

#include <algorithm>

#include "BaseClasses/BaseLabel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/scene/NinePatch.h"

using engine::Node;
using engine::TextHAlignment;
using SEButtonType = SEButtonTypeManager::SEButtonType;

namespace {

/// In the order of `PopupButton`.
constexpr const char* kButtonImages[] = {
    "common/button/common_button_back_1.png",
    "status/status_button_confirm_2.png",
    "common/button/common_button_ok.png",
    "message/message_button_modify.png",
    "message/message_button_send.png",
    "friend/list/friend_list_button_greeting_1.png",
    "common/button/common_button_cancel.png",
    "friend/request/friend_request_button_cancel.png",
    "friend/request/friend_request_button_refuse.png",
    "friend/request/friend_request_button_approval.png",
    "message/message_button_confirm.png",
    "common/button/common_button_cancel_1.png",
    "message/message_button_delete_2.png",
    "common/button/common_button_close_popup.png",
};
constexpr char kWhitePanel[] = "common/nine_patch/nine_patch_background/nine_patch_background_white_1_round_25.png";
constexpr char kInputPanel[] = "common/nine_patch/nine_patch_background/input/nine_patch_background_input_round_25.png";

// Centres of the three button places in a layer 572 wide: 286 is its middle, and the others stand
// 126 to either side.
constexpr int kLeftX = 160;
constexpr int kCenterX = 286;
constexpr int kRightX = 412;
constexpr int kButtonY = 20;
constexpr int kButtonRowHeight = 100;
constexpr int kCornerInset = 23;
constexpr int kTextSize = 26;
constexpr int kTextWidth = 543;

// The enum value is the row in the table, so a new kind needs its picture at the same position. A
// value past the end gives an empty path instead of a read beyond the array.
std::string imageOf(PopupButton kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kButtonImages) ? kButtonImages[index] : "";
}

Node* makePanel(const char* image, Size size) {
    Node* panel = engine::NinePatch::create(image);
    // Without the picture a plain node takes its place, so callers get a node of the asked size in
    // either case.
    if (!panel) panel = Node::create();
    panel->setAnchorPoint(anchor::kMiddle);
    panel->setContentSize(size);
    return panel;
}

}  // namespace

EasyPopup* EasyPopup::createByTemplate(int height, const std::string& title) {
    return engine::makeWith<EasyPopup>(&Popup::initByTemplate, height, title, kStandardWidth);
}

// The height comes from `lines`, not from the text: 2 lines make 220 + 80 = 300. The caller has to
// count the lines as they are after wrapping at 442, or the text may run into the button.
EasyPopup* EasyPopup::createPrompt(const std::string& text, int lines, TextHAlignment alignment) {
    EasyPopup* popup = createByTemplate(220 + 40 * lines, text);
    popup->addText(text, 28, popup->spaceSize().height - 10, alignment,
                   FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown), 442);
    popup->addBtnOK();
    return popup;
}

EasyPopup* EasyPopup::createMsgDeleted() {
    EasyPopup* popup = createByTemplate(400, "メッセージを削除しました");
    popup->hideCloseButton();
    popup->addLabel("チェックしたメッセージを\n削除しました。", 200);
    popup->addOKBtn();
    return popup;
}

KRTButton* EasyPopup::addLeftBtn(PopupButton kind) {
    KRTButton* button = addLeftBtn(imageOf(kind));
    // The kind is what marks a back button; the same picture passed as a path gets no callback
    // here.
    if (kind == PopupButton::Back) onTap(button, [this] { remove(); });
    return button;
}

KRTButton* EasyPopup::addRightBtn(PopupButton kind) {
    return addRightBtn(imageOf(kind));
}

KRTButton* EasyPopup::addCenterBtn(PopupButton kind) {
    return addCenterBtn(imageOf(kind));
}

KRTButton* EasyPopup::addLeftBtn(const std::string& image) {
    return addButton(image, kLeftButton, kLeftX);
}

KRTButton* EasyPopup::addRightBtn(const std::string& image) {
    return addButton(image, kRightButton, kRightX);
}

KRTButton* EasyPopup::addCenterBtn(const std::string& image) {
    return addButton(image, kCenterButton, kCenterX);
}

KRTButton* EasyPopup::addButton(const std::string& image, int tag, int x) {
    KRTButton* button = makeButton(image);
    if (button) button->setTag(tag);
    addUI(button, {x, kButtonY});
    return button;
}

// Null until the popup has its space layer, and when no button with this tag was added to it.
KRTButton* EasyPopup::getButton(int tag) const {
    return getSpaceLayer() ? getSpaceLayer()->getChildByTag<KRTButton>(tag) : nullptr;
}

KRTButton* EasyPopup::makeButton(PopupButton kind) {
    return makeButton(imageOf(kind));
}

KRTButton* EasyPopup::makeButton(const std::string& image) {
    KRTButton* button = KRTButton::create(image);
    if (!button) return nullptr;
    button->setSEButtonType(findSEName(image));
    button->setAnchorPoint(anchor::kBottom);
    return button;
}

// The whole path is compared, so a new picture gets the OK sound until its kind joins this list.
SEButtonType EasyPopup::findSEName(const std::string& image) {
    for (const PopupButton kind : {PopupButton::Back, PopupButton::Modify, PopupButton::Cancel1}) {
        if (image == imageOf(kind)) return SEButtonType::Cancel;
    }
    return SEButtonType::OK;
}

void EasyPopup::playBtnSound(PopupButton kind) {
    const bool cancels = kind == PopupButton::Back || kind == PopupButton::Cancel1;
    SoundManager::getInstance()->playEffect(cancels ? sound::kCancel : sound::kOk);
}

void EasyPopup::addUI(Node* node, Vec2 position) {
    if (!node) return;
    node->setPosition(position);
    addPart(node);
}

BaseLabel* EasyPopup::addLabel(const std::string& text, int y, TextHAlignment alignment, Color3B color, int width) {
    return addText(text, kTextSize, y, alignment, color, width);
}

BaseLabel* EasyPopup::addLabel(const std::string& text, int y) {
    return addLabel(text, y, TextHAlignment::Center, FontUtils::getFontColor3B(FontUtils::FontColor::DarkBrown),
                    kTextWidth);
}

BaseLabel* EasyPopup::addText(const std::string& text, int size, float y, TextHAlignment alignment, Color3B color,
                              int width) {
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(size, FontUtils::FontType::Bold), text, alignment, 0);
    if (!label) return nullptr;
    label->setColor(color);
    label->setWidth(width);
    label->setAnchorPoint(anchor::kTop);
    addUI(label, {spaceSize().width / 2, y});
    return label;
}

// `y` comes before `x` here, the reverse of the `Vec2` that `addUI` takes.
void EasyPopup::addWhiteBG(Size size, int y, int x) {
    addUI(makePanel(kWhitePanel, size), {x, y});
}

Node* EasyPopup::drawTextInputBG(Size size) {
    return makePanel(kInputPanel, size);
}

// Without a content layer this is a zero size, so the places below are worked out from 0 rather
// than through a null pointer.
Size EasyPopup::spaceSize() const {
    return getContentLayer() ? getContentLayer()->getContentSize() : Size();
}

// The lowest 100 points are kept for the buttons and the rest is halved: a height of 300 gives
// (300 - 100) / 2 + 100 = 200. Whole-number division drops the half, so 301 gives 200 as well.
int EasyPopup::getCentralY() const {
    return std::max(0, (static_cast<int>(spaceSize().height) - kButtonRowHeight) / 2 + kButtonRowHeight);
}

// The inset of 23 applies to x only; y lies right on the edge, so the anchor of a node placed here
// decides whether it stays inside.
Vec2 EasyPopup::getTopLeftCorner() const {
    return {kCornerInset, spaceSize().height};
}

Vec2 EasyPopup::getTopRightCorner() const {
    return {spaceSize().width - kCornerInset, spaceSize().height};
}

Vec2 EasyPopup::getBottomLeftCorner() const {
    return {kCornerInset, 0};
}

Vec2 EasyPopup::getBottomRightCorner() const {
    return {spaceSize().width - kCornerInset, 0};
}
