#include "server/core/Account.h"

namespace server {

Account::Slot& Account::load(const std::string& name) {
    const auto [found, isNew] = slots_.try_emplace(name);
    Slot& slot = found->second;
    if (isNew && !isWhole_ && source_) {
        slot.stored = source_->section(id_, name);
        if (slot.stored) slot.raw = Json::parse(*slot.stored);
    }
    return slot;
}

void Account::loadAll() {
    if (isWhole_) return;
    if (source_) {
        for (auto& [name, text] : source_->sections(id_)) {
            const auto [found, isNew] = slots_.try_emplace(name);
            if (!isNew) continue;
            found->second.raw = Json::parse(text);
            found->second.stored = std::move(text);
        }
    }
    isWhole_ = true;
}

std::optional<Json> Account::valueOf(const Slot& slot) {
    if (slot.typed) return slot.typed->toJson();
    return slot.raw;
}

Json Account::toJson() {
    loadAll();
    Json document = Json::object();
    for (const auto& [name, slot] : slots_) {
        if (std::optional<Json> value = valueOf(slot)) document[name] = std::move(*value);
    }
    return document;
}

void Account::merge(const Json& patch) {
    Json document = toJson();
    document.merge_patch(patch);
    for (auto& [name, slot] : slots_) {
        slot.typed.reset();
        slot.raw.reset();
    }
    for (auto& [name, value] : document.items()) slots_[name].raw = value;
}

std::vector<Account::Change> Account::changes(const std::function<bool(const std::string& name)>& among) const {
    std::vector<Change> changes;
    for (const auto& [name, slot] : slots_) {
        if (among && !among(name)) continue;
        std::optional<Json> value = valueOf(slot);
        std::optional<std::string> text;
        if (value) text = value->dump();
        if (text != slot.stored) changes.push_back({name, std::move(value), std::move(text)});
    }
    return changes;
}

std::vector<std::pair<std::string, std::optional<std::string>>> Account::read() const {
    std::vector<std::pair<std::string, std::optional<std::string>>> read;
    for (const auto& [name, slot] : slots_) read.emplace_back(name, slot.stored);
    return read;
}

void Account::saved(const std::vector<Change>& changes) {
    for (const Change& change : changes) slots_.at(change.name).stored = change.text;
}

}  // namespace server
