/*
 * Builds the menu popup from a layout and a table that ties each button to an action, an analytics
 * label and, for some, a count. Six entries move to another screen through the frame, while news
 * and settings open popups of their own. The counts are read from the models as the menu opens,
 * and countNotices adds up the same ones without opening it.
 */
#include "App/SubMenu.h"

#include "App/LayerCommon.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/News/NewsPopup.h"
#include "Layers/Settings/PopupSettingsAndHelp.h"
#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Album/StillModelManager.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "layouts/shell/shell.h"

namespace {

using Layout = popups::HeaderSubmenu;

constexpr int kPopupTag = 10099;

int countPresents() {
    return static_cast<int>(ModelManager::getInstance()->getPresentModelManager()->getPresents().size());
}

int countUnreadAlbumItems() {
    ModelManager* models = ModelManager::getInstance();
    return models->getStillModelManager()->getNotReadCount() + models->getAlbumStoryModelManager()->getNotReadCount();
}

int countUnreadLetters() {
    return ModelManager::getInstance()->getMailModelManager()->getNotReadCount();
}

// The screen type is a template argument so that each instance is a plain function with the
// signature of Entry::choose, which lets the table stay constexpr.
template <LayerType type>
void goTo(LayerCommon* frame, Popup* menu) {
    frame->removePopupAndTransition(menu, type);
}

// Unlike the other choices, this leaves the menu open.
void showNews(LayerCommon*, Popup*) {
    if (auto* news = NewsPopup::create()) news->show();
}

void showSettings(LayerCommon* frame, Popup* menu) {
    menu->hide();
    if (auto* settings = PopupSettingsAndHelp::create(frame->getParentScene())) settings->show();
}

// A null badge means that the entry carries no count.
struct Entry {
    int tag;
    const char* analyticsLabel;
    void (*choose)(LayerCommon* frame, Popup* menu);
    int (*badge)() = nullptr;
};

constexpr Entry kEntries[] = {
    {Layout::kInformation, "Information", showNews},
    {Layout::kRanking, "Ranking", goTo<LayerType::RankingTop>},
    {Layout::kStatus, "Status", goTo<LayerType::StatusSelf>},
    {Layout::kPresent, "PresentBox", goTo<LayerType::Presentbox>, countPresents},
    {Layout::kAlbum, "Album", goTo<LayerType::AlbumTop>, countUnreadAlbumItems},
    {Layout::kMail, "MailBox", goTo<LayerType::Mailbox>, countUnreadLetters},
    {Layout::kCharacter, "ChangeCharacter", goTo<LayerType::CharacterList>},
    {Layout::kSettings, "Setting", showSettings},
};

}  // namespace

void SubMenu::open(LayerCommon* frame) {
    constexpr char kTitle[] = "メニュー";
    Popup* menu = Popup::createByTemplate(Popup::templateHeight(Layout::kSize, kTitle), kTitle);
    if (!menu) return;
    menu->setTag(kPopupTag);
    auto* layout = UIGenerator::create(Layout::kPath);
    menu->addPart(layout);

    for (const Entry& entry : kEntries) {
        auto* button = findByTag<KRTButton>(layout, entry.tag);
        // An entry whose button is not in the layout is skipped, and the others still work.
        if (!button) continue;
        // The entry is captured by reference, which stays valid after open returns because the
        // table is static. The frame and the menu are bare pointers, so both must live as long as
        // the button can be tapped.
        onTap(button, [frame, menu, &entry] {
            entry.choose(frame, menu);
            AdSDKSender::sendGoogleAnalytics("SubMenu", "Tap", entry.analyticsLabel, 1);
        });
        if (!entry.badge) continue;
        using Badge = layout::common::SubmenuBadge;
        // The spot is worked out within the button's own size, so the badge follows buttons of
        // different sizes.
        button->setBatchPosition(spotRect(Badge::kPath, Badge::kBadge, {{}, button->getContentSize()}).origin);
        button->showBatch(entry.badge(), true);
    }
    menu->show();
}

// With 2 presents, 3 unread album items and 1 unread letter this gives 6. A badge function added
// to the table must be added here too, or the sum falls short of the badges.
int SubMenu::countNotices() {
    return countPresents() + countUnreadAlbumItems() + countUnreadLetters();
}
