#pragma once

#include "BaseClasses/BaseLayer.h"

class KRTButton;

namespace engine {
class MenuItem;
class Sprite;
class Touch;
}  // namespace engine

/// The older popup, which only the debug tools still use: a dimming layer with one coloured panel, built in code or
/// from a file in a small JSON format of its own. Its creator adds it to a scene or layer.
class BasePopup : public BaseLayer {
public:
    static BasePopup* create() { return engine::make<BasePopup>(); }
    /// Null when the file is missing or malformed.
    static BasePopup* createFromJsonFile(const std::string& path);
    static BasePopup* createEmpty(Size size);
    static BasePopup* createWithOneButton(Size size, const std::string& image);
    /// A new scene that holds a new plain popup.
    static engine::Scene* wrapInScene();

    bool init() override;
    bool initWithJson(const VariantMap& document);
    void initEmpty(Size size);
    void initWithOneButton(const std::string& image, Size size);

    void addPart(Node* node) { contentLayer_->addChild(node); }
    LayerColor* getContentLayer() const { return contentLayer_; }
    KRTButton* getBtnClose() const { return closeButton_; }
    void setRealSize(Size size) { contentLayer_->setContentSize(size); }
    /// Adds a black text in the room above the button.
    void setMessage(const std::string& text);
    // These two take effect when the popup enters the scene.
    void setBackground(engine::Sprite* sprite);
    void setCenterCallback(std::function<void(Ref*)> callback) { centerCallback_ = std::move(callback); }

    void show();
    /// Only makes the popup invisible: it goes on swallowing touches.
    void hide() { setVisible(false); }
    /// Closes with the animation.
    void remove();
    /// A tap outside the panel still closes the popup.
    void hideCloseButton();
    void onCloseButtonClicked(Ref*) { remove(); }

    void onEnter() override;
    void onExit() override;

private:
    bool initPanel(Color4B color, Size size);
    void centerPanel();
    void addCloseButton();
    void drawParts(const VariantList& parts);
    void addNode(Node* node, const VariantMap& part);
    void addListeners();
    bool onTouchBegan(const engine::Touch& touch);

    LayerColor* contentLayer_ = nullptr;
    RefPtr<engine::Sprite> background_;
    RefPtr<KRTButton> closeButton_;
    engine::MenuItem* centerButton_ = nullptr;
    std::function<void(Ref*)> centerCallback_;
    bool showsCloseButton_ = false;
    bool hasListener_ = false;
};
