/*
 * Builds a modal popup from two layers: the full-size layer itself, whose black fades in to dim
 * what lies behind, and a panel that holds the content. Code or a JSON document fills the panel
 * first. Placing the buttons, connecting their callbacks and starting the opening animation wait
 * until the popup enters a scene, when the panel has its size. Two pieces of state govern closing:
 * `closeButton_` decides whether a tap outside the panel closes the popup, `showsCloseButton_`
 * whether the button is placed and connected.
 */
#include "BaseClasses/BasePopup.h"

#include <utility>

#include "BaseClasses/Buttons/ButtonToggle.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/StrUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Json.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

namespace act = engine::act;
using engine::Label;
using engine::Node;
using engine::TextHAlignment;
using SEButtonType = SEButtonTypeManager::SEButtonType;

namespace {

constexpr Size kPlainPanelSize{540, 300};
constexpr int kButtonMargin = 15;
constexpr int kCloseButtonZOrder = 999;
constexpr int kDimOpacity = 122;
constexpr int kMessageFontSize = 25;
/// What a number that the file leaves out reads as.
constexpr int kAbsent = -1;

// These are the values of a part's `type` in the file, from 1 for an image to 4 for a toggle, so
// their order must stay.
enum PartType { kImage = 1, kLabel, kButton, kToggle };
enum CaptionTag { kToggleCaption = 100, kButtonCaption = 101 };

Label* makeLabel(const VariantMap& part, const char* textKey, const char* sizeKey, const char* alignmentKey) {
    const int number = getInt(part, alignmentKey, 1);
    const auto alignment = number == 0   ? TextHAlignment::Left
                           : number == 2 ? TextHAlignment::Right
                                         : TextHAlignment::Center;
    const int size = getInt(part, sizeKey, kAbsent);
    // A missing size reads as -1 and gives no label, so a button without `lblSize` simply has no
    // caption.
    if (size <= 0) return nullptr;
    return Label::createWithTTF(FontUtils::getConfig(size, FontUtils::FontType::Regular), getString(part, textKey),
                                alignment);
}

Node* withCaption(Node* button, const VariantMap& part, int tag) {
    if (Label* caption = button ? makeLabel(part, "lblText", "lblSize", "lblAlignment") : nullptr) {
        caption->setPosition(button->getContentSize().center());
        button->addChild(caption, 0, tag);
    }
    return button;
}

Color4B colorOf(const VariantMap& map, const char* key) {
    const std::string text = getString(map, key);
    return text.empty() ? Color4B(engine::color::kWhite) : StrUtils::getColorFromString(text);
}

Node* makePart(const VariantMap& part) {
    const auto text = [&](const char* key) { return getString(part, key); };
    switch (getInt(part, "type")) {
        // With `true`, a loaded sprite frame with the picture's file name is preferred to reading
        // the file.
        case kImage: return BaseSprite::create(text("imageName"), true);
        case kLabel: {
            Label* label = makeLabel(part, "text", "fontSize", "textAlignment");
            if (label) label->setTextColor(colorOf(part, "fontColor"));
            return label;
        }
        case kButton:
            return withCaption(
                KRTButton::create(text("imgNormal"), text("imgClicked"), text("imgDisabled"), 0, SEButtonType::OK),
                part, kButtonCaption);
        case kToggle:
            return withCaption(ButtonToggle::create(text("imgOFF"), text("imgOn"), text("imgDisabled"),
                                                    getInt(part, "status") == 1, 0, SEButtonType::OK),
                               part, kToggleCaption);
        default: return nullptr;
    }
}

void configNodeAttribute(Node* node, const VariantMap& part) {
    node->setAnchorPoint({getFloat(part, "ax"), getFloat(part, "ay")});
    node->setPosition(getInt(part, "x", kAbsent), getInt(part, "y", kAbsent));
    node->setTag(getInt(part, "tag", Node::kNoTag));
}

}  // namespace

BasePopup* BasePopup::createFromJsonFile(const std::string& path) {
    const auto document = engine::parseJson(engine::FileUtils::getStringFromFile(path));
    if (!document || !document->isMap()) {
        Print::error("missing json fileまたjsonファイルが不正 path: %s", path.c_str());
        return nullptr;
    }
    return engine::makeWith<BasePopup>(&BasePopup::initWithJson, document->asMap());
}

BasePopup* BasePopup::createEmpty(Size size) {
    BasePopup* popup = create();
    popup->initEmpty(size);
    return popup;
}

BasePopup* BasePopup::createWithOneButton(Size size, const std::string& image) {
    BasePopup* popup = create();
    popup->initWithOneButton(image, size);
    return popup;
}

engine::Scene* BasePopup::wrapInScene() {
    auto* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool BasePopup::initPanel(Color4B color, Size size) {
    if (!BaseLayer::init()) return false;
    // `BaseLayer::init` leaves the layer opaque; it starts clear here so that `onEnter` can fade
    // it in to `kDimOpacity`.
    setOpacity(0);
    contentLayer_ = LayerColor::create(color, size.width, size.height);
    // Makes the anchor point count in the panel's position, which `centerPanel` relies on.
    contentLayer_->setIgnoreAnchorPointForPosition(false);
    addChild(contentLayer_);
    return true;
}

bool BasePopup::init() {
    if (!initPanel({engine::color::kWhite, 0}, kPlainPanelSize)) return false;
    addCloseButton();
    return true;
}

bool BasePopup::initWithJson(const VariantMap& document) {
    const Size size{getInt(document, "width", kAbsent), getInt(document, "height", kAbsent)};
    if (!initPanel({colorOf(document, "backgroundColor").rgb(), getInt(document, "opacity", 255)}, size)) return false;
    centerPanel();
    showsCloseButton_ = getInt(document, "showCloseButton") == 1;
    if (showsCloseButton_) addCloseButton();
    drawParts(getList(document, "parts"));
    return true;
}

void BasePopup::initEmpty(Size size) {
    setRealSize(size);
    centerPanel();
}

void BasePopup::initWithOneButton(const std::string& image, Size size) {
    centerButton_ = engine::MenuItem::createWithImages(image, image);
    auto* menu = engine::Menu::create();
    menu->addChild(centerButton_);
    // With the menu at the panel's origin, the position that `onEnter` gives the button counts
    // from the panel's corner.
    menu->setPosition(0, 0);
    addPart(menu);
    setRealSize(size);
}

void BasePopup::centerPanel() {
    contentLayer_->setAnchorPoint(anchor::kMiddle);
    contentLayer_->setPosition(getLayerSize().center());
}

void BasePopup::addCloseButton() {
    closeButton_ = KRTButton::create("common/button/common_button_close.png");
    // When no button could be made, `closeButton_` stays null, and taps outside the panel do not
    // close the popup either.
    if (!closeButton_) return;
    closeButton_->setSEButtonType(SEButtonType::Cancel);
    contentLayer_->addChild(closeButton_, kCloseButtonZOrder);
}

void BasePopup::hideCloseButton() {
    contentLayer_->removeChild(closeButton_);
    // `closeButton_` keeps its value, since `onTouchBegan` tests it; the cleared flag stops
    // `onEnter` and `addListeners` from using the button.
    showsCloseButton_ = false;
}

void BasePopup::drawParts(const VariantList& parts) {
    for (const Variant& part : parts) {
        if (Node* node = makePart(part.asMap())) {
            configNodeAttribute(node, part.asMap());
            addNode(node, part.asMap());
        }
    }
}

void BasePopup::addNode(Node* node, const VariantMap& part) {
    const int parentTag = getInt(part, "parent", kAbsent);
    // The parent is looked up among the parts added so far, so a part must come after its parent
    // in the list. Without a match the part is reported and left out.
    Node* parent = parentTag == kAbsent ? contentLayer_ : contentLayer_->getChildByTag(parentTag);
    if (!parent) return Print::error("popupの中に定義された親を探しませんでした");
    parent->addChild(node);
}

void BasePopup::setMessage(const std::string& text) {
    Label* label = Label::createWithSystemFont(text, kMessageFontSize);
    if (!label) return;
    const Size panel = contentLayer_->getContentSize();
    // The text is centred in the room above the button: on a panel 300 high with a button of 85,
    // `bottom` is 100 and the text sits at 200. Panel size and button are read now, so both must
    // be set before the message.
    const float bottom = (centerButton_ ? centerButton_->getContentSize().height : 0) + kButtonMargin;
    label->setWidth(panel.width - 20);
    label->setHorizontalAlignment(TextHAlignment::Center);
    label->setTextColor(engine::color::kBlack);
    label->setPosition(panel.width / 2, static_cast<int>((panel.height - bottom) / 2 + bottom));
    addPart(label);
}

void BasePopup::setBackground(engine::Sprite* sprite) {
    background_ = sprite;
}

void BasePopup::onEnter() {
    LOG("BasePopup::onEnter()");
    BaseLayer::onEnter();
    const Size panel = contentLayer_->getContentSize();
    // A popup that enters again already has its background in the panel. The panel's own colour
    // turns transparent so that it does not show around or through the picture.
    if (background_ && !background_->getParent()) {
        background_->setAnchorPoint(anchor::kBottomLeft);
        contentLayer_->addChild(background_, -1);
        contentLayer_->initWithColor({engine::color::kBlack, 0});
    }
    if (showsCloseButton_ && closeButton_) closeButton_->setPosition(panel.width, panel.height);
    if (centerButton_) {
        centerButton_->setAnchorPoint(anchor::kBottom);
        centerButton_->setPosition(panel.width / 2, kButtonMargin);
    }
    addListeners();
    // Flat at first, the panel opens vertically in 0.2 seconds while the layer dims.
    contentLayer_->setScale(1, 0);
    contentLayer_->runAction(act::scaleTo(0.2f, 1));
    runAction(act::fadeTo(0.2f, kDimOpacity));
}

void BasePopup::onExit() {
    LOG("BasePopup::onExit()");
    BaseLayer::onExit();
}

void BasePopup::show() {
    setVisible(true);
    // Also connects a centre callback that was set after the popup entered.
    addListeners();
}

void BasePopup::remove() {
    // The popup leaves its parent only when the panel has folded, after 0.15 seconds; the fade is
    // slightly shorter, so it is over by then.
    contentLayer_->runAction(act::sequence({act::scaleTo(0.15f, 1, 0), act::call([this] { removeFromParent(); })}));
    runAction(act::fadeOut(0.14f));
}

void BasePopup::addListeners() {
    if (showsCloseButton_ && closeButton_) {
        closeButton_->setTouchEndCallback([this](Ref* sender) { onCloseButtonClicked(sender); });
    }
    if (centerButton_ && centerCallback_) centerButton_->setCallback(centerCallback_);
    // Each entry and each `show` come through here: the callbacks above are renewed, while the
    // touch listener is added only the first time.
    if (std::exchange(hasListener_, true)) return;
    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    getEventDispatcher()->addListener(listener, this);
}

bool BasePopup::onTouchBegan(const engine::Touch& touch) {
    if (!closeButton_) {
        LOG("touch event blocked by BasePopup");
    } else if (!contentLayer_->getWorldBoundingBox().contains(touch.getLocation())) {
        remove();
    }
    // The touch is claimed in either case, inside the panel or out, so that it goes no further
    // than the popup.
    return true;
}
