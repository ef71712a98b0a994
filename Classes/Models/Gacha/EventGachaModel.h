#pragma once

#include <algorithm>

#include "Models/Gacha/BaseGachaModel.h"
#include "Models/Gacha/GachaFrequencyBonusModel.h"

/// A time-limited gacha, which is drawn with medals.
class EventGachaModel final : public BaseGachaModel {
public:
    EventGachaModel() {
        setGachaID(-1);
        setStart(-1);
        setEnd(-1);
    }

    void setDataFromMap(const VariantMap& entry) {
        setBackgroundImage(getString(entry, "background_image"));
        setLabelBackgroundImage(getString(entry, "label_background_image"));
        setGachaButtonImage(getString(entry, "gacha_button_image"));
        setGachaAppealImages(stringsFrom(getList(entry, "gacha_appeal_images"), "appeal_image"));
        setGachaFrequencyBonuses(recordsFrom<GachaFrequencyBonusModel>(getList(entry, "frequency_bonus_list")));
        setGachaNotice(textFrom(entry, "gacha_notice"));
        setGachaTextColor(textFrom(entry, "gacha_text_color"));
        BaseGachaModel::setDataFromMap(entry);
    }

    /// Whether the server has listed it: a gacha it did not list cannot be drawn.
    bool isListed() const { return getGachaItemCount() >= 0 && getGachaRequiredItemCount() >= 0; }
    /// Enough medals for the next draw.
    bool isPlayGacha() const { return isListed() && getGachaRequiredItemCount() <= getGachaItemCount(); }
    /// Every piece is owned; so is a gacha without pieces.
    bool isCompleteGacha() const {
        return std::ranges::all_of(getGachaPanels(), [](const auto& panel) { return panel->getPanelCount() > 0; });
    }
    /// The next draw earns a count bonus.
    bool isNextFrequencyBonus() const { return hasBonusAt(getGachaExecutionCount() + 1); }
    /// The draw just made earned one.
    bool isGetFrequencyBonus() const { return hasBonusAt(getGachaExecutionCount()); }
    bool hasBonusAt(int draw) const {
        return std::ranges::any_of(getGachaFrequencyBonuses(),
                                   [draw](const auto& bonus) { return bonus->getFrequencyBonusCount() == draw; });
    }

    PROPERTY(std::string, BackgroundImage);
    PROPERTY(std::string, LabelBackgroundImage);
    PROPERTY(std::string, GachaButtonImage);
    PROPERTY(std::vector<std::string>, GachaAppealImages);
    PROPERTY(RefList<GachaFrequencyBonusModel>, GachaFrequencyBonuses);
    PROPERTY(std::string, GachaNotice);
    PROPERTY(std::string, GachaTextColor);
    /// The medals held, those that the next draw needs, and the draws made: -1 until the server has said.
    PROPERTY(int, GachaItemCount, -1);
    PROPERTY(int, GachaRequiredItemCount, -1);
    PROPERTY(int, GachaExecutionCount, -1);
};
