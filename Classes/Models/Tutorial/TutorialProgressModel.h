#pragma once

#include "Models/Store/AnswerStore.h"

/// How far the server says that the tutorial has come.
class TutorialProgressModel final : public AnswerStore {
public:
    /// The progress plate has no pictures for earlier stages.
    static constexpr int kFirstProgress = 4;
    /// Nor for later ones.
    static constexpr int kLastProgress = 20;

    TutorialProgressModel();

    void load();

    PROPERTY(bool, TutorialFlg);
    PROPERTY(int, TutorialProgress, kFirstProgress);
};
