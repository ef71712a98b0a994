/*
 * Takes the player through changing the message board in two popups, input and confirm, each a new
 * object that hands its delegate on to the next. kRule tells the shared base class which action,
 * key and text rules apply. A sent text ends in didSend, and the delegate learns the outcome from
 * getIsChanged when the confirm page closes.
 */
#include "Layers/Status/PopupChangeIntroduction.h"

#include "BaseClasses/Tags.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "layouts/status/status.h"

namespace {

namespace page = layout::status;

/// The newcomer mission that writing the message board achieves.
constexpr int kIntroductionMission = 6;

constexpr ProfileTextPopup::Rule kRule{.action = action::kIntroduction,
                                       .key = protocol::key::kIntroduction,
                                       .text = &text_rules::kIntroduction,
                                       .fontSize = 20,
                                       .alignment = engine::TextHAlignment::Left,
                                       .isMultiline = true,
                                       .placeholder = "入力してください",
                                       .errorTag = 103,
                                       .fieldTag = page::PopupChangeIntroduction::kField};

}  // namespace

PopupChangeIntroduction* PopupChangeIntroduction::create(Mode mode, const std::string& text) {
    return engine::makeWith<PopupChangeIntroduction>(&PopupChangeIntroduction::initWithMode, mode, text);
}

PopupChangeIntroduction::PopupChangeIntroduction() : ProfileTextPopup(kRule) {}

// Input and Confirm are the only modes built here; for any other, the init fails before initPage
// is called.
bool PopupChangeIntroduction::initWithMode(Mode mode, const std::string& text) {
    if (mode == Mode::Input) {
        if (!initPage(mode,
                      {"メッセージボードの内容を\n変更します", page::PopupChangeIntroduction::kPath,
                       page::PopupChangeIntroduction::kSize},
                      text))
            return false;
        onTap(getContentLayer(), page::PopupChangeIntroduction::kCancel, [this] { cancelInput(); });
        onTap(getContentLayer(), page::PopupChangeIntroduction::kConfirm, [this] { confirmInput(); });
        return true;
    }
    if (mode != Mode::Confirm ||
        !initPage(mode,
                  {"メッセージボードの内容を\n変更確認", page::PopupChangeIntroductionConfirm::kPath,
                   page::PopupChangeIntroductionConfirm::kSize},
                  text))
        return false;
    onTap(getContentLayer(), page::PopupChangeIntroductionConfirm::kEdit, [this] {
        // The input page opens with the text of this one, so nothing typed is lost. The flag is
        // false before hide, which keeps the status page from taking the closing for a finished
        // change.
        openPage(Mode::Input, getText());
        isChanged_ = false;
        hide();
    });
    onTap(getContentLayer(), page::PopupChangeIntroductionConfirm::kChange, [this] { send(); });
    return true;
}

void PopupChangeIntroduction::openPage(Mode mode, const std::string& text) {
    PopupChangeIntroduction* page = create(mode, text);
    if (!page) return;
    // The delegate goes along before show, because the status page opens the text input from
    // popupShown.
    page->setDelegate(getDelegate());
    page->show();
}

void PopupChangeIntroduction::didSend() {
    // Has to precede hide: popupRemoved reads the flag and shows the done popup only if it is set.
    isChanged_ = true;
    hide();
}

void PopupChangeIntroduction::appendToBatch(VariantList& batch) {
    // While the mission is open, the newcomer and present requests travel in the same batch as the
    // text. The status page shows achieved missions after its done popup closes.
    if (ModelManager::getInstance()->getNewcomerModelManager()->isOpenMission(kIntroductionMission))
        Request::append(batch, {action::kNewcomerTop, action::kGetPresent});
}
