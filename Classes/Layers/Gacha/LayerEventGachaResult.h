#pragma once

#include "Layers/Gacha/EventGachaScreen.h"
#include "Models/Gacha/GachaPlayModel.h"

/// What the last draw of an event gacha gave: its rare rewards and the count bonus that it earned, a row each with the
/// way to it, under them the line about the next draw, the draw button, the purchase of medals and the set sale, and
/// the way back to the gacha's top. It draws again as the top does.
///
/// Arguments: "GachaID".
class LayerEventGachaResult final : public EventGachaScreen {
public:
    static constexpr int kShortagePopupTag = 2002;

    static LayerEventGachaResult* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerEventGachaResult>(&LayerEventGachaResult::initWithArguments, std::move(arguments),
                                                       scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    /// After a purchase of medals, its popup leads back to the top.
    void didTapEventGachaButton() override;

private:
    void didTapBackToGachaTopBtn();

    // The rows, in LayerEventGachaResultRows.cpp.

    Node* getGachaResultRareItemLayer(const RefList<GachaRareItemModel>& rewards, const Rect& touchRect);
    Node* getRareItemLayer(const GachaRareItemModel& reward, const Rect& touchRect);
    Node* getPresentRow(const GachaRareItemModel& reward, const PresentModel& present, const Rect& touchRect);
    Node* getLetterRow(const MailModel& letter, const Rect& touchRect);
    Node* getStoryRow(const GachaRareItemModel& reward, const AlbumStoryModel& story, const Rect& touchRect);

    /// The window of the rows, outside which their buttons are dead.
    WeakPtr<Node> scrollView_;
};
