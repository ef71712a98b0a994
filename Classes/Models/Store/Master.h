#pragma once

#include <map>

#include "Models/Store/Record.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/JsonUtils.h"

/// The records of a master file that is a JSON array. It is read at the first query, and again at each query for as
/// long as it has yielded nothing, since it may still be waiting to be downloaded.
template <class T>
class Master {
public:
    using IdGetter = int (T::*)() const;

    /// With a `listKey`, the file is an object that holds the array under that key.
    explicit Master(std::string path, IdGetter getId = nullptr, std::string listKey = {})
        : path_(std::move(path)), listKey_(std::move(listKey)), getId_(getId) {}

    /// Reads the file afresh. False when it has no entries.
    bool load() {
        if (listKey_.empty()) {
            records_ = recordsFrom<T>(JsonUtils::getVectorFromFilePath(path_));
        } else {
            header_ = JsonUtils::getMapFromFilePath(path_);
            records_ = recordsFrom<T>(getList(header_, listKey_));
            header_.erase(listKey_);
        }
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
    T* find(int id) { return recordAt(byId(), id); }

    /// What the file holds beside the array.
    const VariantMap& header() {
        all();
        return header_;
    }

    /// The records whose period holds the server's time, in file order.
    RefList<T> available() {
        return recordsWhere(all(),
                            [](const T* record) { return isAvailableNow(record->getStart(), record->getEnd()); });
    }

    /// The same by id, where the later of two counts.
    std::map<int, RefPtr<T>> availableById() {
        std::map<int, RefPtr<T>> records;
        for (T* record : available()) records[(record->*getId_)()] = record;
        return records;
    }

private:
    std::string path_;
    std::string listKey_;
    VariantMap header_;
    IdGetter getId_;
    RefList<T> records_;
    std::map<int, RefPtr<T>> byId_;
};
