/*
 * Stores the server's answers about presents and turns them back into records. The box and the
 * history go into tables, and each read joins their rows with the present master by present id.
 * The outcome of a receive request stays in memory only, in received_, until the next such answer
 * replaces it.
 */
#include "Models/Present/PresentModelManager.h"

#include "Models/Model.h"
#include "Models/ModelListener.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

Table box() {
    return Model::table(Model::TableType::PresentModelList);
}

Table history() {
    return Model::table(Model::TableType::PresentModelHistory);
}

void saveGetPresent(const VariantMap& data) {
    // Both tables take their arrival time from the same key of the answer.
    const Column arrival("receive_date", out::kAddPresentTime);
    box().rewriteFromFirstChange(getList(data, out::kPresentList), {{"user_present_id", out::kUserPresentId},
                                                                    {"present_id", out::kPresentId},
                                                                    {"receive_limit", out::kAcceptLimit},
                                                                    arrival});
    history().rewriteFromFirstChange(
        getList(data, out::kPresentHistory),
        {{"present_id", out::kPresentId}, {"get_item_date", out::kGetPresentTime}, arrival});
    // Told last, so that a listener that reads the box finds the new rows.
    ModelListener::tellMenuCountChanged();
}

}  // namespace

PresentModelManager::PresentModelManager() {
    stores(action::kGetPresent, saveGetPresent);
    stores(action::kSetPresent, &PresentModelManager::saveSetPresent);
}

RefList<PresentModel> PresentModelManager::getOwnPresents() {
    return presentsOf(box().rows("order by user_present_id"));
}

RefList<PresentModel> PresentModelManager::getPresents(PresentLimitType limit, PresentType type) {
    return recordsWhere(presentsOf(box().rows("order by user_present_id desc")), [=](const PresentModel* present) {
        // Under Limited, a present with a receive limit of 0 is dropped.
        if (limit != PresentLimitType::All && !present->isReceiveLimit()) return false;
        const bool isAvatar = present->getType() == PresentModel::PresentType::Avatar;
        // Each present is compared with the one filter that shuts it out, so All passes
        // everything. For an avatar under Avatars, Avatars != ExceptAvatars keeps it; for an item,
        // Avatars != Avatars is false and drops it.
        return type != (isAvatar ? PresentType::ExceptAvatars : PresentType::Avatars);
    });
}

RefList<PresentModel> PresentModelManager::getReceivedPresentsHistory() {
    return presentsOf(history().rows("order by id desc"));
}

RefList<PresentModel> PresentModelManager::presentsOf(const VariantList& rows) {
    RefList<PresentModel> presents;
    for (const Variant& element : rows) {
        const VariantMap& row = element.asMap();
        const PresentModel* source = getPresentById(getInt(row, "present_id"));
        if (!source) continue;
        // A copy, because the fields set below belong to one row, and two rows may name the same
        // present.
        PresentModel* present = presents.emplace_back(PresentModel::create(source));
        // History rows are saved without this column, so their presents get -1.
        present->setPresentLogId(getInt(row, "user_present_id", -1));
        present->setReceiveLimit(getInt(row, "receive_limit"));
        present->setReceiveDate(getInt(row, "receive_date"));
        present->setGetItemDate(getInt(row, "get_item_date"));
    }
    return presents;
}

void PresentModelManager::saveSetPresent(const VariantMap& data) {
    received_.clear();
    for (const Variant& element : getList(data, out::kPresentList)) {
        const VariantMap& result = element.asMap();
        // Built without the master: the answer gives the item and count itself, and the present id
        // stays -1.
        PresentModel* present = received_.emplace_back(engine::make<PresentModel>());
        present->setPresentLogId(getInt(result, out::kUserPresentId));
        present->setItemId(getInt(result, out::kItemMstId));
        present->setItemCount(getInt(result, out::kItemCount));
        present->setStatus(static_cast<PresentModel::PresentReceiveStatus>(getInt(result, out::kStatus)));
    }
}
