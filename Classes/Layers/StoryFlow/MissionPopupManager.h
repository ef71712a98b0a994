#pragma once

#include <optional>

#include "Models/Item/UseItemPopupDelegate.h"
#include "UtilClasses/Prelude.h"
#include "engine/render/Texture.h"

class ColumnPopup;
class FavorableStatusBar;
class StoryPlayer;
class Popup;

/// Shows the popups of the story's rewards and missions, and sends their requests. A screen keeps one in a `RefPtr`;
/// once that is gone, the popups' buttons only close them.
class MissionPopupManager final : public Ref, public UseItemPopupDelegate {
public:
    using Callback = std::function<void()>;

    static MissionPopupManager* create() { return engine::make<MissionPopupManager>(); }

    /// What carries on after a mission's popup, a present's popup or the start of a new love. It stays until replaced.
    void setBtnCallback(Callback callback) { btnCallback_ = std::move(callback); }
    /// Runs after the special story's popup, in place of the rest of the chain.
    void setSpecialReceivedCallback(Callback callback) { specialReceivedCallback_ = std::move(callback); }

    // The chain of rewards: letter, still, special story, and then the rest all at once.

    /// Takes `TicketEndModel::getTickEndPopupValueMap`.
    void prepareShowTickEndPopups(VariantMap rewards);
    /// With `loadsStory` the next ticket follows, in place of the rest of the chain.
    void showStillReceivedPopup(int stillId, bool loadsStory);
    void showTutorialGetPresent();

    // Presents from the partner.

    void showParameterClearPresentReceivePopup(int presentId, const std::string& message);
    void secretEndFavorableMax(int presentId);
    /// The same within a scene, which then goes on to the route's end.
    void showCharaPresent(int presentId, StoryPlayer* storyPlayer);
    /// Takes maps with "present_item_id".
    void getMultiplePresentByCharacter(const VariantList& presents);

    // Checks of the queen degree.

    /// Route 0 is the pretty queen's, any other the royal queen's.
    void showTurningPointCheckCharmPopup(int routeIndex, bool isSatisfied, int required);
    void hideTurningPointPopup();
    /// The button callback runs once the mission is completed, with or without the letter.
    void showLetterAnnouncementPopup(int missionId);
    void didFinishConfirmUseItem(ItemLv, ItemLv2) override { refreshLetterAnnouncementInsatisfy(); }

    // Starting a new love.

    /// The short notice leaves out the warning about the gift for a full queen degree.
    void showInitStoryPopup(bool isShort);
    void showNormalEndGiveupPopup();

private:
    void showTickEndPopups();
    void showLetterReceivedPopup();
    void showSpecialReceivedPopup(int storyId);
    /// Takes a reward out of those still to announce.
    std::optional<int> takeReward(const char* key);
    /// Its OK button refreshes the album with `action`; the answer closes the popup and runs `next`. `Layout` is one
    /// of the layouts of album rewards.
    template <class Layout>
    ColumnPopup* openAlbumPopup(const std::string& title, VariantList placeholders, const char* action, Callback next);

    bool isFavorableSatisfy() const;
    std::string letterShortfallText() const;
    void refreshLetterAnnouncementInsatisfy();
    void UseFavorableItem(bool withDelegate);
    void showLetterAnnouncementConfirm();
    void sendRequestMisionnClear();

    /// Keeps the guide's pictures, which the popup just shown decoded, while this lives: a closed popup's pictures are
    /// let go of, and the next popup of the chain would decode them again.
    void keepGuide();
    /// The yes button acts as soon as it is touched.
    void bindNewLoveButtons(Popup* popup, void (MissionPopupManager::*yes)());
    void didTapResetStoryPopupYesBtn();
    void didTapConfirmPopupYesBtn();
    void initStoryOnRequest();

    /// For a button: runs the button callback that is set when it is tapped.
    Callback carryOn();

    Callback btnCallback_;
    Callback specialReceivedCallback_;
    /// The rewards still to announce.
    VariantMap tickEndKeys_;
    WeakPtr<Popup> turningPointPopup_;
    WeakPtr<Popup> letterAnnouncementPopup_;
    WeakPtr<FavorableStatusBar> letterGauge_;
    WeakPtr<Popup> newLoveNotice_;
    WeakPtr<Popup> newLoveConfirmation_;
    std::vector<RefPtr<engine::Texture>> guidePictures_;
    int missionId_ = 0;
    int requiredFavorable_ = 0;
};
