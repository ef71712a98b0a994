#pragma once

#include "BaseClasses/BaseLayer.h"
#include "BaseClasses/PopupDelegate.h"
#include "BaseClasses/UIGenerator.h"

class BaseLabel;
class KRTButton;

namespace engine {
class Scene;
class Touch;
class TouchListener;
}  // namespace engine

/// The modal dialog: a pink veil over the running scene that holds a layout, swallows every touch, and closes on its
/// close button or a tap outside. The touch gate is closed while it opens and closes.
class Popup : public BaseLayer, public UIGeneratorInterface {
public:
    static constexpr int kZOrder = 9998;
    static constexpr int kStandardWidth = 632;
    static constexpr int kLeftButton = 8888;
    /// The confirming button goes by three names, after its place.
    static constexpr int kRightButton = 9999;
    static constexpr int kCenterButton = kRightButton;
    static constexpr int kOKButton = kRightButton;
    static constexpr int kCloseButton = 10888;

    /// From a layout whose part with tag 1000 is the frame. The options are those of `UIGenerator`.
    static Popup* createFromJsonFile(const std::string& path, bool center = true, const VariantMap& options = {},
                                     bool realtime = false);
    /// From the common template, with an empty content area, the space layer. An empty title leaves the ribbon out.
    static Popup* createByTemplate(int height, const std::string& title, int width = kStandardWidth);
    template <class Layout>
    static Popup* createTemplateFor(const std::string& title) {
        return createByTemplate(templateHeight(Layout::kSize, title), title);
    }
    /// No frame and no close button: only an empty node in the middle of the screen.
    static Popup* createEmpty(Size size);
    /// The template as tall as `content` needs, which stands at the bottom left of its content area: a layout that
    /// is as tall as its parts, such as a column of texts of any length.
    static Popup* createAround(Node* content, const std::string& title);
    /// A text and an OK button.
    static Popup* createPrompt(const std::string& text);

    /// `createFromJsonFile` and `show` in one.
    static Popup* open(const std::string& path, VariantList placeholders = {});
    /// `createByTemplate`, `addByJSON` and `show` in one.
    static Popup* open(int height, const std::string& title, const std::string& contentPath,
                       VariantList placeholders = {});
    /// The same for a layout that gives the size of the content area, from its header of names:
    /// `Popup::open<popups::friend_::WrongId>("見つかりません", {name})`.
    template <class Layout>
    static Popup* open(const std::string& title, VariantList placeholders = {}) {
        return open(templateHeight(Layout::kSize, title), title, Layout::kPath, std::move(placeholders));
    }
    /// The height of a template popup whose content area has the height of `content`.
    /// Keeps the template's frame, logo and ribbon decoded, as almost every popup shows them, and its OK button.
    static void keepTemplatePictures();
    /// Which scene a popup shows over. The app says at start, as the widgets lie below the scenes it makes, and is
    /// asked at each showing, so that a popup lies over the scene that shows as it opens and opens on none while none
    /// does.
    static void setSceneSource(std::function<engine::Scene*()> source);
    static int templateHeight(Size content, const std::string& title);

    /// Running one of these again replaces what the earlier one built.
    bool initWithJson(const std::string& path, bool center = true, const VariantMap& options = {},
                      bool realtime = false);
    bool initByTemplate(int height, const std::string& title, int width = kStandardWidth);
    /// The template, as high as the layout that will fill its content area needs.
    template <class Layout>
    bool initTemplateFor(const std::string& title) {
        return initByTemplate(templateHeight(Layout::kSize, title), title);
    }
    bool initEmpty(Size size);

    /// Puts the popup on the scene that the app names for popups, which holds it until it has closed.
    void show();
    void hide() { remove(); }
    void remove();
    void onCloseButtonClicked(Ref*) { remove(); }
    /// A tap on the content's button with this tag starts the closing and then runs `action`.
    void closeOnTap(int tag, std::function<void()> action = {});
    /// Runs `action` when the popup has closed and left the scene, unless `owner` is gone by then.
    void onClosed(const Ref* owner, std::function<void()> action);

    /// Whether a tap outside or the back key would close the popup now.
    bool isEnableCloseButton() const;
    void setWillRemoveWhenBackgroundClicked(bool closes) { closesOnOutsideTap_ = closes; }
    /// Also ends closing by a tap outside and by the back key.
    void hideCloseButton();
    KRTButton* getCloseButton() const { return closeButton_; }
    void setDelegate(PopupDelegate* delegate) { delegate_ = delegate; }
    PopupDelegate* getDelegate() const { return delegate_; }

    /// Adds to the content layer.
    void addPart(Node* node);
    /// Builds a layout into the space layer.
    void addByJSON(const std::string& path, const VariantMap& options = {});
    /// Adds the OK button, which closes the popup, to the space layer.
    void addBtnOK();
    void setPopupTitle(const std::string& title);
    BaseLabel* getTitleLabel() const;
    /// The space layer, or without one the frame.
    Node* getContentLayer() const { return spaceLayer_ ? spaceLayer_.get() : background_.get(); }
    /// Null outside template popups.
    Node* getSpaceLayer() const { return spaceLayer_; }
    /// The node that holds the layout; moving it moves the window.
    UIGenerator* getOrigin() const { return origin_; }
    /// The frame, outside which a tap closes the popup.
    Node* getBoarderNode() const { return spaceLayer_ ? spaceLayer_->getParent() : background_.get(); }
    /// The size of a template popup; zero for the others.
    Size getPopupSize() const { return popupSize_; }
    /// Gives the content area of a low, titled template popup more of the room.
    void changeSpaceLayerForShort(int height, int width);

    void onEnter() override;
    void onExit() override;
    void drawTree(engine::Renderer& renderer, const engine::Transform& toWorld) override;
    void JSONChangedCallback(const VariantMap& layout) override;

protected:
    void addSpaceLayer(int height, int width, bool hasTitle);
    void addLOGO(int height);
    void setCloseButton(KRTButton* button);
    /// Starts the opening, in which the frame unfolds. An override calls `didOpen` at its end.
    virtual void animateOpening();
    void didOpen();
    static engine::Action* makeVeilFadeIn(float seconds);

private:
    bool initVeil(bool center, bool realtime);
    Node* framePart(int tag) const;
    void placeSpaceLayer(int width, int spaceHeight, int bottom);

    void addListeners();
    void inactivateTouchEvents();
    void activateTouchEvents();
    bool onTouchBegan(const engine::Touch& touch);

    void animate(float scaleY, float seconds, engine::Action* veilFade, std::function<void()> done);
    void didClose();
    void setGateClosed(bool isClosed);

    // A live reload may take any part of the layout away.
    WeakPtr<KRTButton> closeButton_;
    WeakPtr<Node> background_;
    WeakPtr<UIGenerator> origin_;
    WeakPtr<Node> spaceLayer_;
    WeakPtr<Node> blockingLayer_;
    WeakPtr<PopupDelegate> delegate_;
    std::function<void()> onClosed_;
    Size popupSize_;
    bool isCentered_ = true;
    bool isRealtime_ = false;
    bool closesOnOutsideTap_ = true;
    bool hasListener_ = false;
    bool isClosing_ = false;
    bool holdsGate_ = false;
};
