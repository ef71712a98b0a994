/*
 * Fills one row of the letter list and names the pictures that such a row needs. The picture list
 * and the setters build their paths through the same helpers, so what is listed ahead is what the
 * row later shows. The present's state is worked out from two flags of the letter and then painted
 * by a separate setter, which lets the list repaint the mark alone.
 */
#include "Layers/Mail/MailCell.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"

using Layout = layout::mailbox::Cell;

namespace {

// Null for a character that is not known; both callers check for it.
const CharacterModel* characterOf(int characterId) {
    return ModelManager::getInstance()->getCharacterDataManager()->getCharacterModelByCharacterID(characterId);
}

// The id goes straight into the file name: character 3 gives a name ending in mail_3.png.
std::string paperOf(int characterId) {
    return engine::format("chara/thumbnail/mailbox/character_mailbox_background_mail_%d.png", characterId);
}

std::string presentWaiting() {
    using Pictures = layout::mailbox::CellPictures;
    return partPicture(Pictures::kPath, Pictures::kPresentWaiting);
}

}  // namespace

std::vector<std::string> MailCell::picturesOf(const MailModel& mail) {
    std::vector<std::string> pictures{paperOf(mail.getCharacterId())};
    if (const CharacterModel* character = characterOf(mail.getCharacterId()))
        pictures.push_back(character->getThumbnailImage());
    // The layout's mark is that of a present taken.
    if (presentStatusOf(mail) == PresentStatus::Waiting) pictures.push_back(presentWaiting());
    return pictures;
}

// The second flag counts only if the letter brings a present. Present true with not-received true
// is Waiting, present true with not-received false is Received, and present false is None whatever
// the other says.
MailCell::PresentStatus MailCell::presentStatusOf(const MailModel& mail) {
    if (!mail.getPresentFlg()) return PresentStatus::None;
    return mail.getNotReceivePresentFlg() ? PresentStatus::Waiting : PresentStatus::Received;
}

bool MailCell::initWithLayout() {
    auto* layout = UIGenerator::create(Layout::kPath);
    if (!layout) return false;
    setContentSize(kSize);
    addChild(layout);
    // Both marks start hidden, so a new row shows neither until its letter is set.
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

// The picture is changed before the mark is shown. None hides the mark and leaves its picture
// alone, and a value outside the enum changes nothing.
void MailCell::setPresentStatus(PresentStatus status) {
    switch (status) {
        case PresentStatus::None: return setShown(this, Layout::kPresent, false);
        case PresentStatus::Waiting: setPicture(this, Layout::kPresent, presentWaiting()); break;
        case PresentStatus::Received:
            setPicture(this, Layout::kPresent, "mailbox/mailbox_button_present_off.png");
            break;
        default: return;
    }
    setShown(this, Layout::kPresent, true);
}

void MailCell::setCharacterIcon(int characterId) {
    if (const CharacterModel* character = characterOf(characterId))
        setPicture(this, Layout::kIcon, character->getThumbnailImage());
}

void MailCell::setMailBackground(int characterId) {
    setPicture(this, Layout::kPaper, paperOf(characterId));
}
