#pragma once

#include "ScreenKit/BaseLayerMain.h"

class AvatarLayer;
class ButtonToggle;
class CustomPageView;
class Popup;

/// The tutorial's make-up step: the player picks brows, eyes and hair while her partner looks on, and the story goes
/// on.
///
/// Arguments: the content of "tutorial/json/avatar_change.json", and "mission_id".
class LayerDefaultAvatarsChange final : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::None;
    static LayerDefaultAvatarsChange* createWithArguments(const VariantMap& arguments, Navigator* scene);
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    void didAppear() override;

private:
    void addAvatars(float top);
    void addPanel();
    /// The panel's size on this screen.
    Size panelSize() const;
    void addTabButton(Node* panel, int index);
    Node* makePage(const VariantMap& tab);

    void switchTab(int index);
    void updateTabButtons(int index);
    void thumbnailClicked(int itemId);

    void showPopupAvatarsChanged();
    void showSpeechBalloon(const std::string& text);
    void hideSpeechBalloon();

    void avatarChangeFinished();
    void prepareAvatarChange();
    void requestAPI();
    void onResponseAPI();

    AvatarLayer* room_ = nullptr;
    /// Never shown: it keeps the garden's worn list in step.
    RefPtr<AvatarLayer> garden_;
    Node* partner_ = nullptr;
    CustomPageView* pageView_ = nullptr;
    std::vector<ButtonToggle*> tabButtons_;
    Children thumbnails_;
    WeakPtr<Popup> confirmation_;
    bool isSavePending_ = false;
};
