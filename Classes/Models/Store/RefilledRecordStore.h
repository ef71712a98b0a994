#pragma once

#include "Models/Store/AnswerStore.h"

/// Keeps the answer to one action in one record, which each answer refills in place, so that a screen holding the
/// record sees the latest answer.
template <class Record>
class RefilledRecordStore : public AnswerStore {
protected:
    explicit RefilledRecordStore(std::string action) {
        stores(std::move(action), [this](const VariantMap& data) { record_->setDataFromMap(data); });
    }

    Record* record() const { return record_; }

private:
    RefPtr<Record> record_ = engine::make<Record>();
};
