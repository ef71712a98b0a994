#pragma once

#include <map>

#include "Models/Store/Record.h"
#include "UtilClasses/JsonUtils.h"

/// The records of a master file that is a JSON array. It is read at the first query, and again at each query for as
/// long as it has yielded nothing, since it may still be waiting to be downloaded.
template <class T>
class Master {
public:
    using IdGetter = int (T::*)() const;

    explicit Master(std::string path, IdGetter getId = nullptr) : path_(std::move(path)), getId_(getId) {}

    /// Reads the file afresh. False when it has no entries.
    bool load() {
        records_ = recordsFrom<T>(JsonUtils::getVectorFromFilePath(path_));
        byId_.clear();
        if (getId_) {
            for (T* record : records_) byId_[(record->*getId_)()] = record;
        }
        return !records_.empty();
    }

    /// In file order.
    const RefList<T>& all() {
        if (records_.empty()) load();
        return records_;
    }

    /// Of two records with one id, the later counts.
    const std::map<int, RefPtr<T>>& byId() {
        all();
        return byId_;
    }

    /// Null for an unknown id.
    T* find(int id) {
        const auto found = byId().find(id);
        return found == byId_.end() ? nullptr : found->second.get();
    }

private:
    std::string path_;
    IdGetter getId_;
    RefList<T> records_;
    std::map<int, RefPtr<T>> byId_;
};
