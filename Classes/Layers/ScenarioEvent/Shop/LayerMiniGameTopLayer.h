#pragma once

#include "Layers/MiniGame/RivalChoice.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameCompetitorModel.h"
#include "engine/scene/Layer.h"

class KRTButton;
class LayerScenarioEventMiniGame;
class NodeStamina;
class ScenarioEventUserModel;
class UserModel;
namespace engine {
class ClippingNode;
class Label;
}  // namespace engine

/// The first panel of the event's make-up game: the player and her rival side by side, the change of rival, the
/// stamina, the words of the fever, and the buttons that make up, show the history and lead back to the event.
class LayerMiniGameTopLayer final : public engine::Layer, public UseItemPopupDelegate {
public:
    static LayerMiniGameTopLayer* createWithRect(const Rect& rect, int scenarioEventId) {
        return engine::makeWith<LayerMiniGameTopLayer>(&LayerMiniGameTopLayer::initWithRect, rect, scenarioEventId);
    }

    /// Shows the rival at the kept place of the rivals stored last, or the first one when the list has shrunk.
    void drawRivals();
    void refreshLabels();

    const std::string& getFeverString() const { return feverString_; }
    void setFeverString(const std::string& text) { feverString_ = text; }
    int getScenarioEventID() const { return scenarioEventId_; }
    void setScenarioEventID(int id) { scenarioEventId_ = id; }

    void didUseItem(ItemLv, ItemLv2) override { drawStamina(); }

private:
    bool initWithRect(const Rect& rect, int scenarioEventId);
    bool getFeverInfo();
    void drawUI();
    void regButtons();
    void drawUserThumb();
    void drawRivalThumb(ScenarioEventMiniGameCompetitorModel* rival);
    engine::ClippingNode* drawClippingNode(engine::Node* stencil, engine::Node* content);
    void drawButtonChangeRival(Vec2 position);
    void refreshLabelsRival(const ScenarioEventMiniGameCompetitorModel* rival);
    void drawPromotionalWords(const std::string& text);
    void drawStamina();
    void drawFever();
    void drawButtonBackToEventTop();

    void didTapBtnMiniGameHistory();
    void didTapBtnMakeUp();
    void didTapBtnChangeRival();
    void didTapBtnBackToEventTop();
    void popupStaminaInsufficient();

    /// The screen it lies on, or null.
    LayerScenarioEventMiniGame* screen() const;
    bool isBusy() const { return getNumberOfRunningActions() > 0; }

    std::string feverString_;
    int scenarioEventId_ = -1;
    bool fever_ = false;
    engine::Node* uiRoot_ = nullptr;
    engine::ClippingNode* rivalThumb_ = nullptr;
    KRTButton* changeRivalButton_ = nullptr;
    engine::Label* promotionalLabel_ = nullptr;
    NodeStamina* staminaNode_ = nullptr;
    RivalChoice<ScenarioEventMiniGameCompetitorModel> rivals_;
};
