/*
 * Stores the stamp answer in two tables, one for the calendar's state and one for the days still
 * to be granted, and then reads both back into the properties. An answer goes through
 * `saveLoginStamp` to the tables and from there through `load` to the getters, so the properties
 * show what was stored.
 */
#include "Models/LoginBonus/LoginBonusModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/Print.h"

namespace {

Table calendar() {
    return Model::table(Model::TableType::LoginBonus);
}

Table pendingDays() {
    return Model::table(Model::TableType::LoginBonusReceiveLoginBonusList);
}

}  // namespace

LoginBonusModelManager::LoginBonusModelManager() {
    stores(action::kLoginstamp, &LoginBonusModelManager::saveLoginStamp);
}

LoginBonusModel* LoginBonusModelManager::getLoginBonusModelById(int id) {
    LoginBonusModel* bonus = master_.find(id);
    if (!bonus) Print::error("ログインボーナスのモデルが見つかりません / %d", id);
    return bonus;
}

void LoginBonusModelManager::saveLoginStamp(const VariantMap& data) {
    // Both from their first change: the answer comes with every refresh and mostly repeats the last one.
    VariantList today;
    // An empty answer gives no row at all, where a row built from it would hold made-up values.
    if (!data.empty()) {
        VariantMap entry = data;
        // The flag is brought to 1 or 0 before it is stored, which takes a copy because the answer
        // itself is const.
        entry[out::kLoginFlg] = getBool(data, out::kLoginFlg) ? 1 : 0;
        today.emplace_back(std::move(entry));
    }
    calendar().rewriteFromFirstChange(
        today,
        {{"login_flg", out::kLoginFlg}, {"login_bonus_id", out::kLoginstampMstId}, {"login_count", out::kLoginCount}});
    pendingDays().rewriteFromFirstChange(getList(data, out::kLoginstampList),
                                         {{"login_count", out::kLoginNumberOfDays}});
    // This must follow both writes, or the properties would show the answer before.
    load();
}

void LoginBonusModelManager::load() {
    setRecieveLoginCountList(intsFrom(pendingDays().rows(), "login_count"));
    const VariantMap row = calendar().row();
    // Without a calendar row the id, count and flag keep their earlier values, while the list of
    // pending days has already been replaced.
    if (row.empty()) return;
    setIsFirstLoginToday(getBool(row, "login_flg"));
    setLoginBonusId(getInt(row, "login_bonus_id"));
    setLoginCount(getInt(row, "login_count"));
}
