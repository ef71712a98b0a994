#pragma once

#include <array>

#include "Layers/Character/CharacterScreen.h"
#include "Layers/Character/LayerCharacterList.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Story/StoryRequests.h"

class CustomPageView;
class KRTButton;
class Popup;
class PurchasingQuantityPopup;
class ShopItemBaseModel;

/// A page for each character, with their profile, a preview of their story, and the way to make them the partner.
class LayerCharacterDetails final : public CharacterScreen {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleOnly;
    static LayerCharacterDetails* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerCharacterDetails>(&LayerCharacterDetails::initWithParentScene, scene);
    }

    /// The character's picture on their page, which the list decodes ahead while a tapped unit answers.
    static std::string getPicturePath(int charaId);
    /// The picture of the character on whom the screen opens.
    static std::vector<std::string> picturesAtOpen();

    LayerCharacterDetails();
    ~LayerCharacterDetails() override;
    bool initWithParentScene(Navigator* scene);
    void didFinishTransitionLayerAnimation(bool incoming) override;

private:
    using OpenStatus = SelectCharacterModel::OpenStatus;
    bool canGuide() const override { return getCurrentOpenStatus() == OpenStatus::Open; }
    void pointOut(TutorialBaseLayer* guide) override;

    /// 0 without such a page.
    int getCharaIDbyPageViewIndex(int index) const;
    /// Never `Unknown`.
    OpenStatus getCurrentOpenStatus() const;
    Vec2 getPicturePosition() const;

    void addPageView();
    void doRenderPage(Node* page, int index);
    void didPageViewChanged(long index);
    void addBtnOutline();
    void addBottom();
    void refreshBtnOutline();
    void refreshBottom();
    void refreshCommingSoonLabel();

    void onPushOutlineButton();
    bool drawOutlineLayer(int index);
    void drawBtnCloseOutline();
    void onPushCloseOutlineButton();

    void popupHistory();
    void touchCancelBtn();
    void doPreviewBoyFriend();
    void prepareResponse(int charaId, PeepingType type);
    static void onRequestGetStory();

    // The change of partner, in LayerCharacterDetailsChange.cpp.

    void touchFallInLoveBtn();
    void popupConfirmation();
    static bool isHaveItem();
    void popupPurchase();
    void popupQuantity();
    void popupPurchaseComplete();
    void addPopupDoChangeBF();
    void doChangeBoyFriend();

    RefList<SelectCharacterModel> models_;
    int currentIndex_ = 0;
    int requestCharaId_ = -1;
    /// Null when none is on sale.
    RefPtr<ShopItemBaseModel> shopItem_;

    CustomPageView* pageView_ = nullptr;
    Node* lockLabel_ = nullptr;
    KRTButton* outlineButton_ = nullptr;
    WeakPtr<Node> outline_;
    WeakPtr<KRTButton> closeOutlineButton_;
    /// By open status.
    std::array<RefPtr<Node>, 3> bottoms_;
    WeakPtr<Popup> confirmationPopup_;
    WeakPtr<PurchasingQuantityPopup> quantityPopup_;
};
