#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Models/Birthday/BirthdayModel.h"
#include "Models/Shop/ShopItemBaseModel.h"
#include "ScreenKit/BaseLayerMain.h"

class BaseLabel;
class CustomPageView;
class KRTButton;
class Popup;

/// A character's birthday sale: its two sets with their prices over rotating advertising lines. A set opens its
/// detail, page by content, where it is bought or, once bought, leads to what it holds. A purchase is celebrated by a
/// popup, an effect and the character, whose tap reopens the set on its special story. An unknown sale shows an empty
/// screen that the navigation leaves.
///
/// Arguments: "birthday_id".
class LayerBirthday final : public BaseLayerMain, public PopupDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::StatusAndNavigation;
    static LayerBirthday* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerBirthday>(&LayerBirthday::initWithArguments, arguments, scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    void transitionLayerAnimationWillStart(bool incoming) override;
    void popupWillRemove(Popup* popup) override;

    /// The detail of the set at `setIndex`, opened on `pageIndex`; nothing for a set that is not there.
    void showDetailPopup(int setIndex, int pageIndex);

private:
    static constexpr int kTapMarkTag = 1;
    static constexpr int kSparkleTags[] = {2, 3};
    static constexpr int kCharacterLayerTag = 0;

    void initWithView();
    void onTouchedThumbnail(int setIndex) { showDetailPopup(setIndex, 0); }
    void onTouchedNotice();
    void startPRAnimation();
    void updateThumbnail();
    void showFlash();
    void showChara();
    void showTapButton(Node* layer);
    void didTapButton();
    void playEntryFlash();

    // The detail popup, in LayerBirthdayDetail.cpp.
    Node* makeContentPage(const BirthdayItemModel& set, const BirthdayItemDetailModel& content, bool isOtherBought);
    void addBoughtButtons(Node* page, const BirthdayItemDetailModel& content, bool isOtherBought);
    void purchase(BirthdayItemModel* set);
    void openFromDetail(std::function<void()> action);
    int otherSetIndex() const { return currentSetIndex_ < 1 ? 1 : 0; }

    int birthdayId_ = 0;
    RefPtr<BirthdayModel> birthday_;
    BaseLabel* labelPR_ = nullptr;
    RefPtr<CustomPageView> popupPageView_;
    RefPtr<Popup> popupDetail_;
    RefPtr<ShopItemBaseModel> purchaseItem_;
    std::map<int, RefPtr<KRTButton>> setButtons_;
    std::size_t prIndex_ = 0;
    bool isTapEnabled_ = false;
    int currentSetIndex_ = 0;
};
