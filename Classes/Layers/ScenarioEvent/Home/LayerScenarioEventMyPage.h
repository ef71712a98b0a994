#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"
#include "Layers/ScenarioEvent/Home/ScenarioEventItemInformation.h"
#include "Layers/ScenarioEvent/Shop/PopupScenarioEventEpilogue.h"
#include "Models/ScenarioEvent/ScenarioEventMyPageModel.h"

class BaseLabel;
class BaseSprite;
class StaminaBar;

/// The home of a running event, once the player has entered it and chosen a partner: the way to its story, shop and
/// make-up, its menu, the partner as the story now finds him, and the fever while it lasts. It shows what the router
/// fetched and asks the server nothing itself.
class LayerScenarioEventMyPage final : public BaseLayerScenarioEvent,
                                       public PopupDelegate,
                                       public PopupScenarioEventEpilogueDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    ~LayerScenarioEventMyPage() override;

    static LayerScenarioEventMyPage* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventMyPage>(&LayerScenarioEventMyPage::initWithArguments, arguments,
                                                          scene);
    }

    /// The buttons of the screen, by what they lead to.
    enum class MenuButton { Story, Makeup, Shop, Ranking, Friend, Special, Information, Status, Help };

    void update(float seconds) override;
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void replaceLayerToLayerTypeRoomTop() override;

    /// Offers the first item that has not been offered on this device yet, and marks it as offered.
    void showItemAppealPopup(ScenarioEventMyPageModel::AppealItemStruct item);
    void showItemAppealPopup(int epilogItemId);
    /// The key under which an offer is remembered as shown.
    static std::string appealKey(int eventId, int orderNo);

    ScenarioEventMyPageModel* getMyPageModel() const { return myPageModel_; }
    void setMyPageModel(ScenarioEventMyPageModel* model) { myPageModel_ = model; }
    ScenarioEventItemInformation* getItemInformation() const { return itemInformation_; }
    void setItemInformation(ScenarioEventItemInformation* information) { itemInformation_ = information; }

    /// What the story button shows for where the story stands.
    static std::string storyButtonPicture(int nowStoryType);
    /// The text of the stamina on the make-up button.
    static std::string staminaText(int stamina);
    /// Whether the server's text for the story's balloon asks for one.
    static bool hasStoryBalloon(const std::string& text);

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void initMainMenuButton();
    void initSubMenuButton();
    void initItemInformation();
    void addBobbing(engine::Node* balloon);

    void onPushMenuButton(MenuButton button);
    void updateStaminaBar();
    void updateFever(float seconds);

    engine::Node* layout_ = nullptr;
    RefPtr<ScenarioEventMyPageModel> myPageModel_;
    int feverRemainingSeconds = 0;
    RefPtr<BaseSprite> feverIcon_;
    RefPtr<BaseLabel> feverLimitTimeLabel_;
    RefPtr<ScenarioEventItemInformation> itemInformation_;
    RefPtr<PopupScenarioEventEpilogue> epilogueController_;
    float staminaRefreshElapsed = 0;
    BaseLabel* staminaLabel_ = nullptr;
    StaminaBar* staminaBar_ = nullptr;
};
