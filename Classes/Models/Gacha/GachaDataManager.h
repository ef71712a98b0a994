#pragma once

#include "Models/Gacha/EventGachaModel.h"
#include "Models/Gacha/GachaModel.h"
#include "Models/Gacha/GachaPlayModel.h"
#include "Models/Gacha/GachaTutorialItemModel.h"
#include "Models/Gacha/GachaTutorialModel.h"
#include "Models/Store/AnswerStore.h"

/// The gachas, what the player has of them, and the last draw. The next answer empties the caches that its records
/// come from, so whoever keeps one holds it by a `RefPtr`.
class GachaDataManager final : public AnswerStore {
public:
    using GachaRareItemRarity = ::GachaRareItemRarity;
    using PanelsByGacha = std::map<int, RefList<GachaPanelModel>>;
    using GachasByCharacter = std::map<int, RefList<GachaModel>>;

    GachaDataManager();

    /// The heart gachas in their period, open or locked.
    GachasByCharacter getFreeGachaData();
    /// A new record, whatever its period; an empty one for an unknown id.
    GachaModel* getGachaModelByGachaID(int gachaId);
    PanelsByGacha getGachaPanelData();
    /// The partner's open gachas whose opening has not been announced yet.
    std::vector<int> getNotReadGachaIdList();

    /// The event gachas in their period, without the player's medals and pieces.
    RefList<EventGachaModel> getEventGachaModelList() const;
    bool isOpenEventGacha() const { return !getEventGachaModelList().empty(); }
    /// A new record with the medals and pieces; one with id -1 for an unknown id.
    EventGachaModel* getEventGachaModelByGachaID(int gachaId);
    PanelsByGacha getEventGachaPanelData();

    /// Null when the master has none.
    GachaTutorialModel* getGachaTutorialModel();

    /// Both are null before the first such draw.
    REF_PROPERTY(GachaPlayModel, GachaPlayModel);
    REF_PROPERTY(GachaTutorialItemModel, GachaTutorialItemModel);

private:
    void saveGetGacha(const VariantMap& data);
    void saveGetSpecialGacha(const VariantMap& data);
    void saveDraw(const VariantMap& data);
    void saveGachaTutorial(const VariantMap& data);
    void join(GachaModel& gacha);

    GachasByCharacter gachas_;
    PanelsByGacha panels_;
    PanelsByGacha eventPanels_;
    RefPtr<GachaTutorialModel> tutorial_;
};
