#pragma once

#include "Layers/Shared/LoginBonusFlash.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "Models/LoginBonus/LoginBonusModel.h"
#include "ScreenKit/BaseLayerMain.h"

class KRTButton;
class PresentModel;

/// The calendar of a login bonus. Its argument "login_bonus_id" names another than the current one.
class LayerLoginBonus final : public BaseLayerMain, public LoginBonusFlashDelegate, public UseItemPopupDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    static LayerLoginBonus* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerLoginBonus>(&LayerLoginBonus::initWithArguments, std::move(arguments), scene);
    }

    void didUseItem(ItemLv kind, ItemLv2) override;
    void startLoginBonusFlash() override;
    void finishLoginBonusFlash() override { showGlobalNavigation(true); }

    REF_PROPERTY(LoginBonusModel, LoginBonusModel);

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void initWithView();
    /// The content area, as wide as the screen, which the screen's places count from.
    Rect screenArea() const;
    void makeCalendar();
    void addDay(Node* sheet, int index, const PresentModel* present);
    void makeMiniChara();
    Node* makeSpeech() const;

    // In LayerLoginBonusPopups.cpp.
    void showNoticePopup();
    void showGiftsPopup();
    void showStampSalePopup();
    static void showDayPopup(int day, const PresentModel& present);

    float titleHeight_ = 0;
    Node* calendar_ = nullptr;
    Node* sheet_ = nullptr;
    KRTButton* balloon_ = nullptr;
    KRTButton* character_ = nullptr;
    std::string nextRewardName_;
};
