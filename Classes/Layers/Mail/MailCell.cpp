#include "Layers/Mail/MailCell.h"

#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"

using Layout = layout::mailbox::Cell;

bool MailCell::initWithLayout() {
    auto* layout = UIGenerator::create(Layout::kPath);
    if (!layout) return false;
    setContentSize(kSize);
    addChild(layout);
    setShown(this, Layout::kPresent, false);
    setShown(this, Layout::kUnread, false);
    return true;
}

void MailCell::setTitle(const std::string& title) {
    setText(this, Layout::kTitle, title);
}

void MailCell::setReceivedDate(const std::string& date) {
    setText(this, Layout::kDate, date);
}

void MailCell::setIsUnread(bool isUnread) {
    setShown(this, Layout::kUnread, isUnread);
}

void MailCell::setPresentStatus(PresentStatus status) {
    switch (status) {
        case PresentStatus::None: return setShown(this, Layout::kPresent, false);
        case PresentStatus::Waiting: setPicture(this, Layout::kPresent, "mailbox/mailbox_button_present_on.png"); break;
        case PresentStatus::Received:
            setPicture(this, Layout::kPresent, "mailbox/mailbox_button_present_off.png");
            break;
        default: return;
    }
    setShown(this, Layout::kPresent, true);
}

void MailCell::setCharacterIcon(int characterId) {
    const auto* character =
        ModelManager::getInstance()->getCharacterDataManager()->getCharacterModelByCharacterID(characterId);
    if (character) setPicture(this, Layout::kIcon, character->getThumbnailImage());
}

void MailCell::setMailBackground(int characterId) {
    setPicture(this, Layout::kPaper,
               engine::format("chara/thumbnail/mailbox/character_mailbox_background_mail_%d.png", characterId));
}
