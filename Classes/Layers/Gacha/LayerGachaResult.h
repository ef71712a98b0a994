#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Layers/Gacha/GachaDrawScreen.h"
#include "Layers/Gacha/GachaGetRareItemPopups.h"

/// What the last heart gacha draw gave: its hearts, with a mark on those that are new, and its rare rewards with the
/// way to each, then the popups that announce them. It draws again as the detail screen does.
class LayerGachaResult final : public GachaDrawScreen, public PopupDelegate, public GachaGetRareItemPopupsDelegate {
public:
    static LayerGachaResult* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerGachaResult>(&LayerGachaResult::initWithArguments, std::move(arguments), scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    void willAppear() override { setTitleWithGachaModel(); }
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void onPushTitleBarBackButton(Ref*) override;
    void popupRemoved(Popup*) override;
    void gachaGetRareItemPopupsOnPushReceiveMailButton() override { pushLayer(LayerType::Mailbox); }
    void gachaGetRareItemPopupsDidFinishShowAllPopups() override;

private:
    using Bucket = std::vector<GachaRareItemModel*>;

    Node* getGachaResultPieceLayer(const RefList<GachaPanelModel>& drawn);
    bool isNewGetPiece(int panelId) const;
    void onPushPieceIcon(int panelId);

    // The rare rewards, in LayerGachaResultRewards.cpp.

    void addRareItems(const GachaPlayModel& draw, Vec2 top);
    Node* getGachaResultRareItemLayer(const Bucket& items, GachaRareItemRarity rarity, const Rect& visible);
    Node* getRareItemLayer(const GachaRareItemModel& item, GachaRareItemRarity rarity, const Rect& visible);
    Node* getPresentRow(const PresentModel& present, const Rect& visible);
    Node* getLetterRow(const Rect& visible);
    Node* getStoryRow(const AlbumStoryModel& story, GachaRareItemRarity rarity, const Rect& visible);
    Node* getCharacterRow(const CharacterModel& character, GachaRareItemRarity rarity, const Rect& visible);

    RefPtr<GachaPlayModel> draw_;
    RefPtr<GachaGetRareItemPopups> chain_;
    WeakPtr<Popup> piecePopup_;
    /// The window of the rare rewards, outside which their buttons are dead.
    WeakPtr<Node> scrollView_;
    bool opensCollection_ = false;
};
