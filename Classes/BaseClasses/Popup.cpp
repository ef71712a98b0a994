/*
 * Shows a framed box over a tinted veil and keeps touches out while it opens or closes. A popup is
 * built from a layout, from the common template or empty; show() closes the touch gate and adds it
 * to the scene, onEnter starts the opening, and didOpen opens the gate. remove() animates the
 * other way, and didClose takes the popup off. Delegates and callbacks may drop the popup on the
 * way, so these steps hold a reference to it. The gate is one flag outside the popup, so a path
 * that closes it must also end by opening it.
 */
#include "BaseClasses/Popup.h"

#include <utility>

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseScene.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/EventControl.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/text/Label.h"
#include "layouts/common/common.h"

namespace act = engine::act;
using engine::Node;

namespace {

constexpr Color3B kVeilColor{255, 193, 206};
constexpr int kVeilOpacity = 153;
constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.15f;
// Ends just before the 0.15 seconds of closing do, so the veil is gone when the popup is taken
// off.
constexpr float kVeilFadeOutSeconds = 0.14f;
constexpr int kAnimationTag = 9998;

constexpr char kCloseImage[] = "common/button/common_button_close.png";
/// From the frame's top right corner.
constexpr Vec2 kCloseButtonOffset{-35, -20};

using Template = layout::common::PopupEmpty;
constexpr int kLogo = Template::kLogo;
constexpr int kTitleImage = Template::kTitleImage;
constexpr int kTitleLabel = Template::kTitleLabel;
static_assert(layout::common::BtnOK::kOk == Popup::kOKButton);

// What the template's frame takes of its size.
constexpr int kSideMargins = 60;
constexpr int kTitledMargins = 176;
constexpr int kUntitledMargins = 84;
constexpr int kBottomMargin = 40;
constexpr int kShortMargins = 112;
constexpr int kShortBottomMargin = 10;
constexpr int kShortTitleLift = 10;
constexpr int kTallestWithoutLogo = 465;

/// The title ribbon's plate is 416 wide; a longer title shrinks to keep clear of its gilt edge.
constexpr float kWidestTitle = 380;

// One source serves every popup. It is empty until setSceneSource is called, and show() does
// nothing till then.
std::function<engine::Scene*()>& sceneSource() {
    static std::function<engine::Scene*()> source;
    return source;
}

}  // namespace

Popup* Popup::createFromJsonFile(const std::string& path, bool center, const VariantMap& options, bool realtime) {
    LOG("%s", path.c_str());
    return engine::makeWith<Popup>(&Popup::initWithJson, path, center, options, realtime);
}

Popup* Popup::createByTemplate(int height, const std::string& title, int width) {
    return engine::makeWith<Popup>(&Popup::initByTemplate, height, title, width);
}

Popup* Popup::createAround(Node* content, const std::string& title) {
    // The space inside the frame comes out as high as the content: 300 with a title makes a frame
    // of 476, and 476 - 176 is 300 again.
    Popup* popup = createByTemplate(templateHeight(content->getContentSize(), title), title);
    if (!popup) return nullptr;
    content->setIgnoreAnchorPointForPosition(false);
    content->setAnchorPoint(anchor::kBottomLeft);
    content->setPosition(0, 0);
    popup->addPart(content);
    return popup;
}

Popup* Popup::createEmpty(Size size) {
    return engine::makeWith<Popup>(&Popup::initEmpty, size);
}

Popup* Popup::createPrompt(const std::string& text) {
    Popup* popup = createTemplateFor<layout::common::PopupPrompt>("");
    popup->addByJSON(layout::common::PopupPrompt::kPath, withPlaceholders({text}));
    popup->addBtnOK();
    return popup;
}

Popup* Popup::open(const std::string& path, VariantList placeholders) {
    Popup* popup = createFromJsonFile(path, true, withPlaceholders(std::move(placeholders)));
    popup->show();
    return popup;
}

Popup* Popup::open(int height, const std::string& title, const std::string& contentPath, VariantList placeholders) {
    Popup* popup = createByTemplate(height, title);
    popup->addByJSON(contentPath, withPlaceholders(std::move(placeholders)));
    popup->show();
    return popup;
}

void Popup::keepTemplatePictures() {
    std::vector<std::string> pictures = UIGenerator::picturesNamedIn(Template::kPath);
    // Most results end with it, and open in the frame of the tap before them.
    std::ranges::move(UIGenerator::picturesNamedIn(layout::common::BtnOK::kPath), std::back_inserter(pictures));
    BaseSprite::keepDecoded(pictures);
}

int Popup::templateHeight(Size content, const std::string& title) {
    return static_cast<int>(content.height) + (title.empty() ? kUntitledMargins : kTitledMargins);
}

bool Popup::initVeil(bool center, bool realtime) {
    if (!BaseLayer::init()) return false;
    setLocalZOrder(kZOrder);
    setColor(kVeilColor);
    setOpacity(0);
    isCentered_ = center;
    isRealtime_ = realtime;

    // Matters when a popup is initialised again. A frame from a layout goes with origin_, its
    // parent; the frame of an empty popup is a child of the popup itself.
    removeChild(origin_ ? origin_.get() : background_.get());
    origin_ = nullptr;
    background_ = spaceLayer_ = nullptr;
    closeButton_ = nullptr;
    return true;
}

bool Popup::initWithJson(const std::string& path, bool center, const VariantMap& options, bool realtime) {
    if (!initVeil(center, realtime)) return false;
    origin_ = UIGenerator::create(path, options, realtime);
    origin_->setDelegate(this);
    addChild(origin_);
    // With `realtime` the frame is not set up here; that waits for the callback through the
    // delegate.
    if (!realtime) JSONChangedCallback({});
    return true;
}

void Popup::JSONChangedCallback(const VariantMap&) {
    background_ = origin_->getChildByTag(UIGenerator::kBackgroundTag);
    // The button is a child of the frame, so a new frame needs a new one. A layout without a frame
    // leaves the popup without a close button.
    closeButton_ = nullptr;
    if (!background_) {
        LOG("背景がなかった");
        return;
    }

    const Size size = background_->getBoundingBox().size;
    background_->setAnchorPoint(anchor::kMiddle);
    background_->setPosition(size.center());
    // Centres the frame by moving its parent: a frame of 600 x 500 in a layer of 640 x 1136 puts
    // origin_ at (20, 318).
    if (isCentered_) origin_->setPosition((getLayerSize() - size).center());

    closeButton_ = KRTButton::create(kCloseImage, kCloseImage, "", 0, SEButtonTypeManager::SEButtonType::Cancel);
    if (!closeButton_) return;
    closeButton_->setAnchorPoint(anchor::kMiddle);
    closeButton_->setTag(kCloseButton);
    closeButton_->setTouchEndCallback([this](Ref* sender) { onCloseButtonClicked(sender); });
    closeButton_->setPosition(Vec2(size.width, size.height) + kCloseButtonOffset);
    background_->addChild(closeButton_);
}

bool Popup::initByTemplate(int height, const std::string& title, int width) {
    if (!initWithJson(Template::kPath, true, withChangeableSize({width, height}))) return false;
    // Done before setPopupTitle, which skips the parts that it does not find.
    if (title.empty() && background_) {
        background_->removeChildByTag(kTitleImage);
        background_->removeChildByTag(kTitleLabel);
    }
    setPopupTitle(title);
    addSpaceLayer(height, width, !title.empty());
    // Comes after addSpaceLayer, since a logo that stays takes that layer's position.
    addLOGO(height);
    popupSize_ = {width, height};
    return true;
}

// No close button is made here, so unless setCloseButton supplies one, a tap outside the frame
// does not close the popup.
bool Popup::initEmpty(Size size) {
    if (!initVeil(true, false)) return false;
    background_ = Node::create();
    background_->setContentSize(size);
    background_->setAnchorPoint(anchor::kMiddle);
    background_->setPosition(getLayerSize().center());
    addChild(background_);
    return true;
}

Node* Popup::framePart(int tag) const {
    return background_ ? background_->getChildByTag(tag) : nullptr;
}

void Popup::addSpaceLayer(int height, int width, bool hasTitle) {
    if (!background_) return;
    spaceLayer_ = LayerColor::create();
    spaceLayer_->setIgnoreAnchorPointForPosition(false);
    spaceLayer_->setAnchorPoint(anchor::kMiddle);
    placeSpaceLayer(width, height - (hasTitle ? kTitledMargins : kUntitledMargins), kBottomMargin);
    background_->addChild(spaceLayer_);
}

// The position is that of the layer's middle: a titled popup of 600 x 500 gets a space of 540 x
// 324 centred at (300, 202), which leaves 40 free below it.
void Popup::placeSpaceLayer(int width, int spaceHeight, int bottom) {
    spaceLayer_->setContentSize({width - kSideMargins, spaceHeight});
    spaceLayer_->setPosition(width / 2, spaceHeight / 2 + bottom);
}

void Popup::addLOGO(int height) {
    Node* logo = framePart(kLogo);
    if (!logo) return;
    if (height <= kTallestWithoutLogo) {
        logo->removeFromParent();
    } else if (spaceLayer_) {
        logo->setPosition(spaceLayer_->getPosition());
    }
}

// At a height of 300 the space becomes 188 high with 10 below it. The title parts move up from
// where they stand, so a second call would lift them again.
void Popup::changeSpaceLayerForShort(int height, int width) {
    if (spaceLayer_) placeSpaceLayer(width, height - kShortMargins, kShortBottomMargin);
    for (const int tag : {kTitleImage, kTitleLabel}) {
        if (Node* part = framePart(tag)) part->setPositionY(part->getPositionY() + kShortTitleLift);
    }
}

void Popup::addPart(Node* node) {
    if (Node* content = getContentLayer()) content->addChild(node);
}

// Needs the space layer, which initByTemplate makes; initVeil leaves the other kinds of popup
// without one.
void Popup::addByJSON(const std::string& path, const VariantMap& options) {
    UIGenerator::addByJSON(spaceLayer_, path, options);
}

void Popup::addBtnOK() {
    addByJSON(layout::common::BtnOK::kPath);
    closeOnTap(layout::common::BtnOK::kOk);
}

void Popup::setPopupTitle(const std::string& title) {
    if (BaseLabel* label = getTitleLabel()) {
        label->setString(title);
        // Measured after the text is set: a title 475 wide is scaled to 0.8, one of 300 stays at
        // 1.
        label->setScale(kWidestTitle / std::max(kWidestTitle, label->getContentSize().width));
    }
    // The ribbon is drawn for one line.
    if (Node* ribbon = framePart(kTitleImage)) ribbon->setScaleY(title.find('\n') == std::string::npos ? 1 : 1.5f);
}

BaseLabel* Popup::getTitleLabel() const {
    return dynamic_cast<BaseLabel*>(framePart(kTitleLabel));
}

// The action runs straight after hide() returns; what must wait until the popup is off the scene
// belongs in onClosed.
void Popup::closeOnTap(int tag, std::function<void()> action) {
    onTap(this, tag, [this, action = std::move(action)] {
        hide();
        if (action) action();
    });
}

// Holds one action, which a later call replaces. didClose runs it, so a popup removed while it is
// not running goes without it.
void Popup::onClosed(const Ref* owner, std::function<void()> action) {
    onClosed_ = engine::guarded(owner, std::move(action));
}

void Popup::setCloseButton(KRTButton* button) {
    closeButton_ = button;
}

void Popup::hideCloseButton() {
    if (closeButton_) closeButton_->setVisible(false);
}

// The opening and closing animations are actions of the popup itself, so the count of running
// actions keeps this false while either plays.
bool Popup::isEnableCloseButton() const {
    return closeButton_ && closeButton_->isVisible() && getNumberOfRunningActions() == 0 && closesOnOutsideTap_;
}

void Popup::setSceneSource(std::function<engine::Scene*()> source) {
    sceneSource() = std::move(source);
}

void Popup::show() {
    engine::Scene* scene = sceneSource() ? sceneSource()() : nullptr;
    // A popup that already has a parent stays where it is. The gate closes before the popup is
    // added, so that no touch gets in between.
    if (!scene || getParent()) return;
    setGateClosed(true);
    setLocalZOrder(kZOrder);
    if (auto* baseScene = dynamic_cast<BaseScene*>(scene)) {
        baseScene->addBaseLayer(this);
    } else {
        scene->addChild(this);
    }
}

void Popup::onEnter() {
    TextInput::hideAll(true);
    BaseLayer::onEnter();
    isClosing_ = false;
    addListeners();
    inactivateTouchEvents();
    if (isRealtime_) {
        // A live reload has no opening that would end by opening the gate.
        if (holdsGate_) setGateClosed(false);
        // The blocking layer stays in place here; it lets touches through until closing sets
        // isClosing_.
        return;
    }
    animateOpening();
}

void Popup::animateOpening() {
    if (background_) background_->setScale(1, 0);
    animate(1, kOpenSeconds, makeVeilFadeIn(kOpenSeconds), [this] { didOpen(); });
}

engine::Action* Popup::makeVeilFadeIn(float seconds) {
    return act::fadeTo(seconds, kVeilOpacity);
}

void Popup::didOpen() {
    const RefPtr<Popup> alive = this;
    activateTouchEvents();
    if (delegate_) delegate_->popupShown(this);
    // If the delegate has just called remove(), the gate must stay closed for the closing
    // animation, and didClose opens it.
    if (!isClosing_) setGateClosed(false);
}

void Popup::remove() {
    const RefPtr<Popup> alive = this;
    if (isRunning()) setGateClosed(true);
    if (delegate_) delegate_->popupWillRemove(this);
    // Asked again because the delegate may have taken the popup off. Without a running popup there
    // is no animation, and popupRemoved is not sent.
    if (!isRunning()) return removeFromParent();
    if (std::exchange(isClosing_, true)) return;
    // Something else may open the gate meanwhile, such as a change of screen that ends at once, and the screen whose
    // controls these are may be gone by then.
    inactivateTouchEvents();
    animate(0, kCloseSeconds, act::fadeOut(kVeilFadeOutSeconds), [this] { didClose(); });
}

void Popup::didClose() {
    const RefPtr<Popup> alive = this;
    if (delegate_) delegate_->popupRemoved(this);
    setGateClosed(false);
    TextInput::showAll();
    removeFromParent();
    // Comes last, with the gate open and the popup gone, so that a popup shown by the action keeps
    // the gate closed for its own opening. Emptying the slot first makes the action run once and
    // lets it set another.
    if (const auto action = std::exchange(onClosed_, nullptr)) action();
}

void Popup::onExit() {
    // Taken off the scene in mid-animation, the popup would never reach the step that opens the gate.
    if (holdsGate_) setGateClosed(false);
    BaseLayer::onExit();
}

void Popup::drawTree(engine::Renderer& renderer, const engine::Transform& toWorld) {
    // The frame that opens it shows its body as a flat line, and its clipped parts, such as a list, not at all: their
    // text is rasterised in this frame, as the rest is, rather than in the first frame of the opening.
    if (background_ && !isClosing_ && background_->getScaleY() == 0) engine::Label::rasteriseGlyphsUnder(*background_);
    BaseLayer::drawTree(renderer, toWorld);
}

// holdsGate_ remembers that this popup closed the shared flag, so that onExit opens it in that
// case and otherwise leaves it alone.
void Popup::setGateClosed(bool isClosed) {
    holdsGate_ = isClosed;
    EventControl::touchEnabled = !isClosed;
}

/// Takes over from the animation before it. The end does not hang on the frame, which a live reload may replace.
void Popup::animate(float scaleY, float seconds, engine::Action* veilFade, std::function<void()> done) {
    if (background_) {
        background_->stopActionByTag(kAnimationTag);
        background_->runAction(act::scaleTo(seconds, 1, scaleY)->tagged(kAnimationTag));
    }
    // Stopping the earlier action also drops its `done`: a popup removed in mid-opening never
    // reaches didOpen.
    stopActionByTag(kAnimationTag);
    runAction(act::spawn({veilFade, act::after(seconds, std::move(done))})->tagged(kAnimationTag));
}

void Popup::addListeners() {
    // onEnter runs at each showing, while the listener is added the first time and kept.
    if (std::exchange(hasListener_, true)) return;
    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    getEventDispatcher()->addListener(listener, this);
}

void Popup::inactivateTouchEvents() {
    // A popup removed in mid-opening still has the layer from onEnter. Its listener reads
    // isClosing_ at each touch, so the same layer serves for closing.
    if (blockingLayer_ && blockingLayer_->getParent()) return;
    blockingLayer_ = Layer::create();
    addChild(blockingLayer_, kZOrder);
    auto* listener = engine::TouchListener::create(true);
    // While it opens the gate keeps the touches out; while it closes it takes them, so that none reaches its parts.
    listener->onBegan = [this](const engine::Touch&) {
        LOG("ポップアップがアニメーションなので、タッチイベントを無視する");
        return isClosing_;
    };
    getEventDispatcher()->addListener(listener, blockingLayer_);
}

void Popup::activateTouchEvents() {
    removeChild(blockingLayer_);
}

// Claims the touch whether or not it closes the popup; a tap inside the frame, or on a popup
// without one, ends here without effect.
bool Popup::onTouchBegan(const engine::Touch& touch) {
    const Node* border = getBoarderNode();
    if (!border || isClosing_ || !isEnableCloseButton()) {
        LOG("touch event blocked by Popup");
    } else if (!border->containsWorldPoint(touch.getLocation())) {
        remove();
    }
    return true;
}
