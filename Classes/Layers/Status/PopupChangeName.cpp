/*
 * Takes the player through changing her name in up to three popups: input, confirm and done. Each
 * is a new object with the same delegate. Going back from confirm opens a new input page from
 * here, while the done page is opened by the status page when a confirm page closes with
 * isModifyName_ still false.
 */
#include "Layers/Status/PopupChangeName.h"

#include "BaseClasses/Tags.h"
#include "UtilClasses/Network/Actions.h"
#include "layouts/status/status.h"

namespace {

namespace page = layout::status;

// Unlike the message board, the name is a single centred line with its own text rules.
constexpr ProfileTextPopup::Rule kRule{.action = action::kChangeName,
                                       .key = protocol::key::kName,
                                       .text = &text_rules::kName,
                                       .fontSize = 30,
                                       .alignment = engine::TextHAlignment::Center,
                                       .isMultiline = false,
                                       .placeholder = "",
                                       .errorTag = 102,
                                       .fieldTag = page::PopupChangeName::kField};

}  // namespace

PopupChangeName* PopupChangeName::create(Mode mode, const std::string& name) {
    return engine::makeWith<PopupChangeName>(&PopupChangeName::initWithMode, mode, name);
}

PopupChangeName::PopupChangeName() : ProfileTextPopup(kRule) {}

bool PopupChangeName::initWithMode(Mode mode, const std::string& name) {
    switch (mode) {
        case Mode::Input:
            if (!initPage(mode, {"お名前を変更します", page::PopupChangeName::kPath, page::PopupChangeName::kSize},
                          name))
                return false;
            onTap(getContentLayer(), page::PopupChangeName::kCancel, [this] { cancelInput(); });
            onTap(getContentLayer(), page::PopupChangeName::kConfirm, [this] { confirmInput(); });
            return true;
        case Mode::Confirm:
            if (!initPage(mode,
                          {"お名前変更確認", page::PopupChangeNameConfirm::kPath, page::PopupChangeNameConfirm::kSize},
                          name))
                return false;
            onTap(getContentLayer(), page::PopupChangeNameConfirm::kBack, [this] {
                // Set before hide, since popupRemoved reads it; with the flag still false, the
                // status page would answer the way back with the done page.
                isModifyName_ = true;
                hide();
                openPage(Mode::Input, getText());
            });
            // Leaves isModifyName_ false, so this page's closing leads on to the done page.
            onTap(getContentLayer(), page::PopupChangeNameConfirm::kSend, [this] { send(); });
            return true;
        case Mode::Done:
            if (!initPage(mode, {"お名前変更完了", page::PopupChangeNameDone::kPath, page::PopupChangeNameDone::kSize},
                          name))
                return false;
            // Closing this page is what makes the status page write the new name.
            closeOnTap(page::PopupChangeNameDone::kOk);
            return true;
    }
    // Each named mode returns within the switch, so only a value outside the three gets here.
    return false;
}

void PopupChangeName::openPage(Mode mode, const std::string& text) {
    PopupChangeName* page = create(mode, text);
    if (!page) return;
    // Without the delegate the new page would open with no text input, and its closing would go
    // unnoticed by the status page.
    page->setDelegate(getDelegate());
    page->show();
}
