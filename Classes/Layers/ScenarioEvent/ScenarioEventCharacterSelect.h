#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "UtilClasses/Prelude.h"
#include "engine/scene/Layer.h"

#include "BaseClasses/Popup.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"

/// The event's partners to page through, a card each, and the confirmation that continues the event's story with the
/// one chosen. For the first choice it has a heading; to change partners, each card shows how far his story has gone.
class ScenarioEventCharacterSelect final : public engine::Layer, public PopupDelegate {
public:
    ~ScenarioEventCharacterSelect() override;

    static ScenarioEventCharacterSelect* createWithScenarioEventID(int eventId, bool isFirstChoice) {
        return engine::makeWith<ScenarioEventCharacterSelect>(&ScenarioEventCharacterSelect::initWithScenarioEventID,
                                                              eventId, isFirstChoice);
    }

    /// The batch that makes `characterId` the partner and brings back what depends on it.
    static VariantList changeBatch(int eventId, int characterId);

    /// One card a partner who may be chosen, in the server's order.
    Children getContents();
    void popupRemoved(Popup* popup) override;

    ScenarioEventCommonModel* getCommonModel() const { return commonModel_; }
    void setCommonModel(ScenarioEventCommonModel* model) { commonModel_ = model; }
    Popup* getCharacterSelectPopup() const { return characterSelectPopup_; }
    void setCharacterSelectPopup(Popup* popup) { characterSelectPopup_ = popup; }

private:
    bool initWithScenarioEventID(int eventId, bool isFirstChoice);
    int eventId() const { return eventId_; }
    /// Under the card and in the popup; empty for none.
    std::string noteText() const;
    engine::Node* makeCard(int characterId, const std::string& picture);
    void showCharacterSelectPopup(int characterId);
    void onPushDecideButton(int characterId);
    void onPushCancelButton();
    void changeCharacter(int characterId);
    void didChangeCharacter();

    RefPtr<ScenarioEventCommonModel> commonModel_;
    int eventId_ = -1;
    bool isFirstChoice = true;
    RefPtr<Popup> characterSelectPopup_;
};
