/*
 * Combines the birthday master with what the player has bought and received. The server's nested
 * answer is split into two tables, one for sets and one for their contents, and each query writes
 * those states into the master's records before handing them out. The list and the lookup by id
 * both go through getBirthdayModelMap(), so they get the same refresh. A record that a caller
 * keeps is the same object and changes with the next query.
 */
#include "Models/Birthday/BirthdayModelManager.h"

#include "Models/Model.h"
#include "Models/ModelManager.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/Print.h"

namespace {

Table setStates() {
    return Model::table(Model::TableType::BirthdaySaleItemListTable);
}

Table contentStates() {
    return Model::table(Model::TableType::BirthdaySaleItemDetailListTable);
}

void saveBirthdaySaleList(const VariantMap& data) {
    // Each shop visit asks again, and the answer mostly repeats the last one: flat lists, so that only what changed
    // is written.
    VariantList sets;
    // The contents of all sets land in one list without the id of their set or sale, so a
    // content's own id must be unique across the sales.
    VariantList contents;
    for (const Variant& sale : getList(data, out::kBirthdaysaleList)) {
        const int saleId = getInt(sale.asMap(), out::kBirthdaysaleId);
        for (const Variant& set : getList(sale.asMap(), out::kBirthdaysaleItemList)) {
            if (!set.isMap()) continue;
            const VariantMap& entry = set.asMap();
            // The sale's id stands one level up in the answer and is copied into each row, because
            // getBirthdayModelMap() needs it to find the sale. Sale 5 with sets 51 and 52 gives
            // two rows, 5 with 51 and 5 with 52.
            sets.emplace_back(VariantMap{{"birthday_sale_id", saleId},
                                         {"item_id", getInt(entry, out::kItemId)},
                                         {"status", getInt(entry, out::kStatus)}});
            std::ranges::copy(getList(entry, out::kBirthdaysaleItemDetailList), std::back_inserter(contents));
        }
    }
    setStates().rewriteRowByRow(sets, {{"birthday_sale_id"}, {"item_id"}, {"status"}});
    // These entries are still as the server sent them, so each column is paired with its server
    // key. The rows for the sets were already built with the column names.
    contentStates().rewriteRowByRow(contents, {{"birthday_sale_item_detail_id", out::kBirthdaysaleItemDetailId},
                                               {"present_status", out::kPresentStatus},
                                               {"birthday_card_status", out::kBirthdaycardStatus}});
}

void updateSet(BirthdayItemModel& set, const VariantMap& state) {
    set.setStatus(static_cast<BirthdayItemModel::BirthdayItemStatus>(getInt(state, "status")));
    for (BirthdayItemDetailModel* content : set.getBirthdayItemDetailModelList()) {
        // The row with the highest rowid counts if a content has several.
        const VariantMap row = contentStates().row("where birthday_sale_item_detail_id = ? order by rowid desc",
                                                   {content->getItemDetailId()});
        // Without a row the content keeps the flags it had.
        if (row.empty()) continue;
        content->setIsReceivePresent(getBool(row, "present_status"));
        content->setIsReceiveBirthdayCard(getBool(row, "birthday_card_status"));
    }
}

}  // namespace

BirthdayModelManager* BirthdayModelManager::getInstance() {
    return ModelManager::getInstance()->held<BirthdayModelManager>();
}

BirthdayModelManager::BirthdayModelManager() {
    stores(action::kBirthdaysaleList, saveBirthdaySaleList);
}

const std::map<int, RefPtr<BirthdayModel>>& BirthdayModelManager::getBirthdayModelMap() {
    const auto& sales = master_.byId();
    for (const Variant& row : setStates().rows()) {
        const BirthdayModel* sale = recordAt(sales, getInt(row.asMap(), "birthday_sale_id"));
        // The server may list a sale that the master does not hold, and such a row is passed over.
        if (!sale) continue;
        for (BirthdayItemModel* set : sale->getBirthdayItemModelList()) {
            // A set that no row names keeps its status. If two rows name the same set, the one
            // read last stands.
            if (set->getItemId() == getInt(row.asMap(), "item_id")) updateSet(*set, row.asMap());
        }
    }
    return sales;
}

RefList<BirthdayModel> BirthdayModelManager::getBirthdayModelList() {
    RefList<BirthdayModel> sales;
    // The map is walked by key, so the list comes in ascending order of sale id.
    for (const auto& [id, sale] : getBirthdayModelMap()) sales.push_back(sale);
    return sales;
}

BirthdayModel* BirthdayModelManager::getBirthdayModelById(int id) {
    // The record stays owned by the master, and the caller gets a plain pointer to it.
    BirthdayModel* sale = recordAt(getBirthdayModelMap(), id);
    if (!sale) Print::error("誕生日の情報を取得できませんでした / ID: %d", id);
    return sale;
}
