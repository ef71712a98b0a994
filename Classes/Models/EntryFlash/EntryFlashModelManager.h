#pragma once

#include "Models/EntryFlash/EntryFlashModel.h"
#include "Models/Store/AnswerStore.h"

/// The entry flashes that the server last listed, one for each place at most.
class EntryFlashModelManager final : public AnswerStore {
public:
    enum class EntryFlashType { MyPage, Birthday, Gacha, ScenarioEvent };

    static EntryFlashModelManager* getInstance();
    EntryFlashModelManager();

    EntryFlashModel* getEntryFlash(EntryFlashType type) const { return recordAt(flashes_, type); }

    /// The flash being marked read, which outlives the answer that drops it from the list.
    REF_PROPERTY(EntryFlashModel, ReadEntryFlash);

private:
    void saveGetEntryFlash(const VariantMap& data);

    std::map<EntryFlashType, RefPtr<EntryFlashModel>> flashes_;
};
