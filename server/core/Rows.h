#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/core/Json.h"

namespace server {

/// A row of a list as the store holds it: its key, its place in the list and its JSON text.
struct StoredRow {
    int key = 0;
    std::int64_t place = 0;
    std::string text;
};

/// Where the sections of the accounts are kept, each as its own JSON text, and the rows of the lists that grow
/// (`AccountStore`).
class SectionSource {
public:
    virtual ~SectionSource() = default;
    virtual std::optional<std::string> section(int account, const std::string& name) = 0;
    virtual std::vector<std::pair<std::string, std::string>> sections(int account) = 0;

    virtual std::optional<StoredRow> row(int account, const std::string& list, int key) = 0;
    /// Every row of the list, in its order.
    virtual std::vector<StoredRow> rows(int account, const std::string& list) = 0;
    /// The first row of the list after `skip` others, if it has one.
    virtual std::optional<StoredRow> firstRow(int account, const std::string& list, int skip) = 0;
    virtual int rowCount(int account, const std::string& list) = 0;
    /// The greatest key that the list has held, or 0.
    virtual int lastKey(int account, const std::string& list) = 0;
    /// A number that grows whenever a row of the list is written; 0 for a list never written.
    virtual int listVersion(int account, const std::string& list) = 0;
};

/// A list of the account's that grows with her history (presents, friends, messages): an entry a row, found by its
/// key, so that a batch reads and writes only the entries that it touches. In the account's whole document it is the
/// field `field` of the section `section`, as it was when it was a part of that section. A history, whose entries
/// need not differ, has no key of its own: each entry is numbered as it is added. The list's order is the order in
/// which its entries were added; the whole document shows a list that is `isNewestFirst` the other way round.
template <class Entry>
struct RowList {
    const char* section;
    const char* field;
    int Entry::*key = nullptr;
    bool isNewestFirst = false;

    std::string name() const { return std::string(section) + "." + field; }
};

/// An entry that changed: its new text, or none when it has gone; `toEnd` when it takes the last place of the list.
struct RowChange {
    int key = 0;
    std::optional<std::string> text;
    bool toEnd = false;
};

/// What every list does, whatever its entries are.
class RowsBase {
public:
    RowsBase(SectionSource* source, int account, std::string name)
        : source_(source), account_(account), name_(std::move(name)) {}
    virtual ~RowsBase() = default;
    RowsBase(const RowsBase&) = delete;
    RowsBase& operator=(const RowsBase&) = delete;

    const std::string& name() const { return name_; }
    /// Every entry, in order.
    virtual Json toJson() = 0;
    /// Makes the list that of `list`, in its order.
    virtual void assign(const Json& list) = 0;
    virtual std::size_t size() = 0;
    /// In the order in which the store should write them.
    virtual std::vector<RowChange> changes() const = 0;
    /// The store now holds these.
    virtual void saved(const std::vector<RowChange>& changes) = 0;
    /// The list's version when the batch first read it, if it read anything of it from the store.
    std::optional<int> versionRead() const { return versionRead_; }

protected:
    /// Before anything is read of the list.
    void readVersion() {
        if (!versionRead_ && source_) versionRead_ = source_->listVersion(account_, name_);
    }

    SectionSource* source_;
    int account_;
    std::string name_;
    std::optional<int> versionRead_;
};

/// What the store and the whole document need of a list that is kept as rows.
struct ListKind {
    std::function<std::unique_ptr<RowsBase>(SectionSource*, int account)> make;
    /// An entry's key and its text as the list would store it, from its JSON and its place in the list, from 1.
    std::function<std::pair<int, std::string>(const Json& entry, int place)> rowOf;
    /// The section that holds the list, empty: an account that has none is given it when the list is first asked for,
    /// as it would be had a feature asked for the section.
    std::function<Json()> emptySection;
    /// Whether the whole document shows the newest entry first (`RowList::isNewestFirst`).
    bool isNewestFirst = false;
};
/// The lists kept as rows, by name.
using ListTable = std::map<std::string, ListKind>;

/// A list of `Entry`, read from the store an entry at a time, or whole when asked for in order.
template <class Entry>
class Rows final : public RowsBase {
public:
    Rows(SectionSource* source, int account, const RowList<Entry>& list)
        : RowsBase(source, account, list.name()), key_(list.key), isNewestFirst_(list.isNewestFirst) {}

    /// To read; null when there is none of that key.
    const Entry* get(int key) {
        const Slot& found = slot(key);
        return found.value ? &*found.value : nullptr;
    }
    bool contains(int key) { return get(key) != nullptr; }
    /// To change in place.
    Entry* find(int key) {
        Slot& found = slot(key);
        if (!found.value) return nullptr;
        found.isTouched = true;
        return &*found.value;
    }
    /// At the end of the list, in place of any of the same key.
    void add(Entry entry) {
        Slot& found = slot(key_ ? entry.*key_ : nextKey());
        found.value = std::move(entry);
        found.isTouched = found.toEnd = true;
        found.order = nextOrder_++;
    }
    bool erase(int key) {
        Slot& found = slot(key);
        if (!found.value) return false;
        found.value.reset();
        found.isTouched = true;
        return true;
    }
    template <class Predicate>
    std::size_t eraseIf(Predicate predicate) {
        loadWhole();
        std::size_t erased = 0;
        for (auto& [key, found] : slots_) {
            if (!found.value || !predicate(*found.value)) continue;
            found.value.reset();
            found.isTouched = true;
            ++erased;
        }
        return erased;
    }
    /// Of a history, whose entries are numbered as they are added: the newest entry, to change in place; null when it
    /// has none, or when the newest has been taken out.
    Entry* findNewest() {
        if (key_) throw std::logic_error("the list " + name_ + " is not a history");
        if (!lastKey_ && source_) {
            readVersion();
            lastKey_ = source_->lastKey(account_, name_);
        }
        // Entries added in this batch come after every stored one.
        int newest = lastKey_.value_or(0);
        for (const auto& [key, found] : slots_) newest = std::max(newest, key);
        return newest > 0 ? find(newest) : nullptr;
    }
    /// Takes out the first entry, the oldest, if there is one.
    void eraseFirst() {
        if (const Entry* oldest = first()) {
            for (auto& [key, found] : slots_) {
                if (found.value && &*found.value == oldest) erase(key);
            }
        }
    }

    /// Every entry, in order; the whole list is read.
    std::vector<const Entry*> all() {
        loadWhole();
        std::vector<const Slot*> present;
        for (const auto& [key, found] : slots_) {
            if (found.value) present.push_back(&found);
        }
        std::ranges::sort(present, {}, &Slot::order);
        std::vector<const Entry*> entries;
        for (const Slot* found : present) entries.push_back(&*found->value);
        return entries;
    }
    /// The first entry, the oldest; null when there is none.
    const Entry* first() {
        if (!isWhole_ && source_) {
            readVersion();
            // The first stored entry that the batch has neither taken out nor moved to the end comes before every
            // other, new ones included.
            for (int skip = 0;; ++skip) {
                const std::optional<StoredRow> stored = source_->firstRow(account_, name_, skip);
                if (!stored) break;
                const Slot& found = remember(*stored);
                if (found.value && !found.toEnd) return &*found.value;
            }
        }
        return firstOf(all());
    }
    std::size_t size() override {
        if (isWhole_ || !source_) return countHeld();
        if (!storedCount_) {
            readVersion();
            storedCount_ = source_->rowCount(account_, name_);
        }
        std::ptrdiff_t count = *storedCount_;
        for (const auto& [key, found] : slots_) count += (found.value ? 1 : 0) - (found.stored ? 1 : 0);
        return static_cast<std::size_t>(count);
    }
    bool empty() { return size() == 0; }

    Json toJson() override {
        Json list = Json::array();
        std::vector<const Entry*> entries = all();
        if (isNewestFirst_) std::ranges::reverse(entries);
        for (const Entry* entry : entries) list.push_back(*entry);
        return list;
    }
    void assign(const Json& list) override {
        if (toJson() == list) return;
        for (auto& [key, found] : slots_) {
            found.value.reset();
            found.isTouched = true;
        }
        if (isNewestFirst_) {
            for (auto entry = list.rbegin(); entry != list.rend(); ++entry) add(entry->get<Entry>());
        } else {
            for (const Json& entry : list) add(entry.get<Entry>());
        }
    }

    std::vector<RowChange> changes() const override {
        std::vector<std::pair<std::int64_t, RowChange>> changes;
        for (const auto& [key, found] : slots_) {
            if (!found.isTouched) continue;
            std::optional<std::string> text;
            if (found.value) text = Json(*found.value).dump();
            const bool toEnd = found.toEnd && found.value;
            if (text != found.stored || toEnd)
                changes.emplace_back(found.order, RowChange{key, std::move(text), toEnd});
        }
        std::ranges::sort(changes, {}, &std::pair<std::int64_t, RowChange>::first);
        std::vector<RowChange> ordered;
        for (auto& [order, change] : changes) ordered.push_back(std::move(change));
        return ordered;
    }
    void saved(const std::vector<RowChange>& changes) override {
        if (changes.empty()) return;
        if (storedCount_) storedCount_ = static_cast<int>(size());
        for (const RowChange& change : changes) {
            Slot& found = slots_.at(change.key);
            found.stored = change.text;
            found.isTouched = found.toEnd = false;
        }
        if (versionRead_) ++*versionRead_;
    }

private:
    /// New entries come after every stored one, in the order in which they were added.
    static constexpr std::int64_t kFirstNewOrder = std::int64_t{1} << 48;

    struct Slot {
        /// As the store holds it; none when it holds nothing.
        std::optional<std::string> stored;
        std::optional<Entry> value;
        std::int64_t order = 0;
        bool isTouched = false;
        bool toEnd = false;
    };

    Slot& slot(int key) {
        const auto [found, isNew] = slots_.try_emplace(key);
        if (isNew && !isWhole_ && source_) {
            readVersion();
            if (const std::optional<StoredRow> stored = source_->row(account_, name_, key)) {
                found->second.stored = stored->text;
                found->second.value = Json::parse(stored->text).get<Entry>();
                found->second.order = stored->place;
            }
        }
        return found->second;
    }
    const Slot& remember(const StoredRow& stored) {
        const auto [found, isNew] = slots_.try_emplace(stored.key);
        if (isNew) {
            found->second.stored = stored.text;
            found->second.value = Json::parse(stored.text).get<Entry>();
            found->second.order = stored.place;
        }
        return found->second;
    }
    void loadWhole() {
        if (isWhole_) return;
        if (source_) {
            readVersion();
            for (const StoredRow& stored : source_->rows(account_, name_)) remember(stored);
        }
        isWhole_ = true;
    }
    std::size_t countHeld() const {
        std::size_t count = 0;
        for (const auto& [key, found] : slots_) count += found.value ? 1 : 0;
        return count;
    }
    static const Entry* firstOf(const std::vector<const Entry*>& entries) {
        return entries.empty() ? nullptr : entries.front();
    }
    int nextKey() {
        if (!lastKey_) {
            readVersion();
            lastKey_ = source_ ? source_->lastKey(account_, name_) : 0;
            for (const auto& [key, found] : slots_) lastKey_ = std::max(*lastKey_, key);
        }
        return ++*lastKey_;
    }

    int Entry::*key_;
    bool isNewestFirst_;
    std::map<int, Slot> slots_;
    bool isWhole_ = false;
    std::optional<int> storedCount_;
    std::optional<int> lastKey_;
    std::int64_t nextOrder_ = kFirstNewOrder;
};

}  // namespace server
