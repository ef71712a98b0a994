#pragma once

#include "Layers/Shared/TutorialDelegate.h"
#include "ScreenKit/BaseLayerMain.h"

class KRTButton;
class TutorialBaseLayer;

/// The friends hub, the root of the friends' tab: the ways to the friend list, the requests both ways, the messages,
/// the search and the ranking, each with its count of news, and the newest of the friends' progress. It shows what the
/// background refresh brings within a second.
class LayerFriendTop final : public BaseLayerMain, public TutorialDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerFriendTop* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerFriendTop>(&LayerFriendTop::initWithParentScene, scene);
    }
    /// The progress text as the panel shows it: at most 96 half-width characters' room, cut whole characters.
    static std::string excerpt(const std::string& text);
    /// The pictures of its layout for this screen's height (its buttons and the ranking's mark), for decoding them
    /// while its answers are on their way.
    static std::vector<std::string> picturesAtOpen();

    void update(float seconds) override;
    void willAppear() override;
    void didAppear() override;
    void goNextStep(int step) override;
    void finishedTutorial() override;

private:
    bool initWithParentScene(Navigator* scene);
    void initWithView();
    void updateFriendProgress();
    void updateNotReadCount();
    /// A spot of the guide's layout, in the content area.
    Rect guideSpot(int tag) const;

    bool isHighResolution_ = false;
    Node* layout_ = nullptr;
    KRTButton* friendListButton_ = nullptr;
    KRTButton* requestReceivedButton_ = nullptr;
    KRTButton* requestSentButton_ = nullptr;
    KRTButton* messageButton_ = nullptr;
    WeakPtr<TutorialBaseLayer> guide_;
    float sinceRefresh_ = 0;
};
