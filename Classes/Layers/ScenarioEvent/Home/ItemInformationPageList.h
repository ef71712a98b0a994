#pragma once

#include "Layers/ScenarioEvent/Home/LayerScenarioEventItemInformation.h"

class AppealImageModel;

/// What an item information panel shows, page by page and each with its title, from what the stores hold now: the
/// support sets that the event recommends (in its make-up game those on fever, or else the event shop's stamina item
/// ahead of all of them), or the pictures of the event's special rewards. The early-clear page, which counts down, is
/// the panel's own.
class ItemInformationPageList {
public:
    using Panel = LayerScenarioEventItemInformation;

    struct Entry {
        enum class Kind { RecommendedSet, ShopItem, Appeal };
        Kind kind;
        /// The item id of the recommended set, or the id of the shop's item.
        int id = 0;
        /// The set's sale text, or the appeal's picture.
        std::string detail;
        std::string title;
    };
    static std::vector<Entry> recommended(int eventId, Panel::HostType host);
    /// On the event home, the first picture of each of its bonuses' appeals; elsewhere, the first of each list of
    /// `appealId`, if there is one.
    static std::vector<Entry> special(int eventId, Panel::HostType host, int appealId);

    /// What the store holds now of the recommended set of that item.
    static bool isPurchased(int itemId);
    /// The first picture of the first list of an appeal, if it has one.
    static const AppealImageModel* firstAppealImage(int appealId);
};
