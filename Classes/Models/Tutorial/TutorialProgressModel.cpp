/*
 * Keeps the tutorial's progress in a table of its own and reads it back into the properties.
 */
#include "Models/Tutorial/TutorialProgressModel.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

Table progress() {
    return Model::table(Model::TableType::TutorialProgress);
}

}  // namespace

TutorialProgressModel::TutorialProgressModel() {
    stores(action::kGetTutorialProgress, [this](const VariantMap& data) {
        // The old row goes first, so that load finds the latest answer.
        progress().remove();
        progress().insert(data, {{"tutorial_flg", out::kTutorialFlg}, {"tutorial_progress", out::kTutorialProgress}});
        load();
    });
}

void TutorialProgressModel::load() {
    const VariantMap row = progress().row();
    // Without a row the properties keep their present values.
    if (row.empty()) return;
    setTutorialFlg(getBool(row, "tutorial_flg"));
    // A stage of 2 is raised to 4, while 9 stays 9.
    setTutorialProgress(std::max(kFirstProgress, getInt(row, "tutorial_progress")));
}
