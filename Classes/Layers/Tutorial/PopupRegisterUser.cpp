/*
 * Lays a text field over the name box of a popup, fills it by hand or from a list of suggestions,
 * and sends the checked name together with the mission's completion. The field stands apart from
 * the popup's nodes, so it is shown and hidden separately: it appears once the popup has opened,
 * goes when the player confirms, and returns after an error popup closes or the request is
 * cancelled. Success removes it for good and closes the popup.
 */
#include "Layers/Tutorial/PopupRegisterUser.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/PopupInputError.h"
#include "Models/Story/StoryAPIModel.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/TextRules.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "layouts/tutorial/prologue.h"

namespace {

using Layout = popups::tutorial::RegisterUser;

constexpr int kFontSize = 16;

}  // namespace

PopupRegisterUser* PopupRegisterUser::create(int missionId) {
    return engine::makeWith<PopupRegisterUser>(&PopupRegisterUser::initWithMission, missionId);
}

PopupRegisterUser::PopupRegisterUser() = default;
PopupRegisterUser::~PopupRegisterUser() = default;

bool PopupRegisterUser::initWithMission(int missionId) {
    if (!initWithJson(Layout::kPath)) return false;
    Node* box = findByTag(this, Layout::kNameBox);
    if (!box) return false;
    missionId_ = missionId;
    hideCloseButton();
    setDelegate(this);
    onTap(this, Layout::kRandom, [this] { getRandomName(); });
    onTap(this, Layout::kConfirm, [this] { userConfirmed(); });

    auto* catcher = engine::TouchListener::create();
    catcher->onBegan = [this](const engine::Touch&) {
        // A tap on the box brings the field back, but not while the popup itself is running an
        // action, as the field would not follow the movement.
        if (getNumberOfRunningActions() == 0) setTextinputVisible(true);
        return false;
    };
    getEventDispatcher()->addListener(catcher, box);
    return true;
}

void PopupRegisterUser::addTextFieldParts() {
    // popupRemoved asks for the field whichever popup closed, so without this check a new one
    // could be made after didRegister has dropped the old one.
    if (isRegistered_) return;
    if (!textInput_) {
        const Node* box = findByTag(this, Layout::kNameBox);
        if (!box) return;
        // The place is worked out in world coordinates, and only once. Later calls show the same
        // field again with its text kept.
        const Rect field = spotRect(layout::tutorial::NameField::kPath, layout::tutorial::NameField::kField,
                                    {box->convertToWorldSpace({}), box->getContentSize()});
        textInput_ = TextInput::create(field, "", "入力してください", kFontSize,
                                       FontUtils::getFontColor(FontUtils::FontColor::Pink),
                                       engine::TextHAlignment::Center, false, false);
    }
    textInput_->show();
}

void PopupRegisterUser::setTextinputVisible(bool isVisible) {
    if (isVisible) {
        addTextFieldParts();
    } else if (textInput_) {
        textInput_->hide();
    }
}

void PopupRegisterUser::popupShown(Popup* popup) {
    if (popup == this) setTextinputVisible(true);
}

void PopupRegisterUser::popupRemoved(Popup*) {
    setTextinputVisible(true);
}

void PopupRegisterUser::getRandomName() {
    if (namesLeft_.empty()) {
        const VariantMap names = JsonUtils::getMapFromFilePath("tutorial/json/user_register.json");
        namesLeft_ = getList(names, "nicknames");
    }
    setTextinputVisible(true);
    if (namesLeft_.empty() || !textInput_) return;
    // With three names left the index runs from 0 to 2, and the drawn name is then erased, so none
    // comes twice before the list is loaded again. An empty list has returned above, where the
    // upper bound would have been -1.
    const auto name = namesLeft_.begin() + engine::Random::between(0, static_cast<int>(namesLeft_.size()) - 1);
    textInput_->setText(getString(name->asMap(), "nickname"));
    namesLeft_.erase(name);
}

void PopupRegisterUser::userConfirmed() {
    if (!textInput_) return;
    const std::string name = textInput_->getText();
    setTextinputVisible(false);

    if (VariantMap messages = text_rules::kName.complaints(name); TextRule::fails(messages)) {
        auto* error = PopupInputError::createFromJsonFile(PopupInputError::kLayout, true, messages);
        if (!error) return;
        // As the delegate of the error popup, this object gets popupRemoved when it closes, and
        // that shows the field again.
        error->setDelegate(this);
        error->show();
        return;
    }
    VariantList requests = StoryAPIModel::generateCompleteMissionData(missionId_, {{protocol::key::kNickname, name}});
    Request::append(requests, {action::kStatus, action::kGetTutorialProgress});
    sendBatch(this, std::move(requests),
              {.done = [this] { didRegister(); }, .cancelled = [this] { setTextinputVisible(true); }});
}

void PopupRegisterUser::didRegister() {
    // Set before hide(), so that a popupRemoved which follows finds the popup registered and makes
    // no new field.
    isRegistered_ = true;
    if (textInput_) textInput_->remove();
    textInput_ = nullptr;
    hide();
}
