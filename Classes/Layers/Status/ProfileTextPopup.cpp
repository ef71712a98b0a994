/*
 * Runs the pages on which the player edits a text. showTextInput lays a native field over a box of
 * the layout, and confirmInput checks what was typed, then either opens the confirm page or shows
 * an error popup whose closing brings the field back. send submits the text of the confirm page.
 * What differs between the texts comes from rule_, a reference, so the Rule must outlive the
 * popup.
 */
#include "Layers/Status/ProfileTextPopup.h"

#include "BaseClasses/PopupInputError.h"
#include "BaseClasses/Tags.h"
#include "Models/ModelManager.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/Platform/TextInput.h"

namespace {

/// Every page shows the text here if it has the part, and the field is laid over this one.
constexpr int kTextLabel = 1050;

}  // namespace

// Covers a popup that goes away with its field still up; confirming and cancelling have already
// cleared the pointer.
ProfileTextPopup::~ProfileTextPopup() {
    if (textInput_) textInput_->remove();
}

bool ProfileTextPopup::initPage(Mode mode, const Page& page, const std::string& text) {
    if (!initByTemplate(templateHeight(page.size, page.title), page.title)) return false;
    addByJSON(page.path);
    mode_ = mode;
    text_ = text;
    hideCloseButton();
    if (findOptionalTag(getContentLayer(), kTextLabel)) setText(getContentLayer(), kTextLabel, text);
    return true;
}

void ProfileTextPopup::showTextInput() {
    // A repeated call is harmless: while a field exists it is kept, with what has been typed in
    // it.
    if (mode_ != Mode::Input || textInput_) return;
    Node* box = findByTag(getContentLayer(), rule_.fieldTag);
    if (!box) return;
    // The field takes its rectangle in world coordinates, not in those of the content layer.
    const Vec2 corner = box->convertToWorldSpace({0, 0});
    const Size size = box->getContentSize();
    textInput_ = TextInput::create({corner.x, corner.y, size.width, size.height}, "", rule_.placeholder, rule_.fontSize,
                                   FontUtils::getFontColor(FontUtils::FontColor::Pink), rule_.alignment,
                                   rule_.isMultiline, false);
    if (!textInput_) return;
    textInput_->setWrapEnabled(false);
    if (!text_.empty()) textInput_->setText(text_);
}

void ProfileTextPopup::confirmInput() {
    if (!textInput_) return;
    const std::string text = textInput_->getText();
    if (rule_.text->passesOver(text)) return;
    // Hidden before the check so that the field does not lie over the error popup; popupRemoved
    // shows it again.
    textInput_->hide();
    if (VariantMap messages = rule_.text->complaints(text); TextRule::fails(messages)) {
        showError(messages);
        return;
    }
    removeTextInput();
    openPage(Mode::Confirm, text);
    hide();
}

void ProfileTextPopup::showError(VariantMap& messages) {
    auto* error = PopupInputError::createFromJsonFile(PopupInputError::kLayout, true, messages);
    if (!error) {
        textInput_->show();
        return;
    }
    // popupRemoved recognises the error popup by this tag.
    error->setTag(rule_.errorTag);
    error->setPreTextInput(textInput_);
    error->setDelegate(this);
    error->show();
}

void ProfileTextPopup::popupRemoved(Popup* popup) {
    if (popup->getTag() == rule_.errorTag && textInput_) textInput_->show();
}

void ProfileTextPopup::cancelInput() {
    removeTextInput();
    hide();
}

void ProfileTextPopup::removeTextInput() {
    if (textInput_) textInput_->remove();
    textInput_ = nullptr;
}

void ProfileTextPopup::send() {
    // The new text goes first, then the request for the status, then whatever a subclass appends.
    VariantList batch{Request::getRequestParam(rule_.action, {{rule_.key, text_}}),
                      Request::getRequestParam(action::kStatus)};
    appendToBatch(batch);
    sendBatch(this, std::move(batch), {.done = [this] { didSend(); }});
}
