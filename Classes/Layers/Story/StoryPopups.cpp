/*
 * Builds the story screen's dialogs as free functions that keep no state of their own. Each one
 * opens its dialog and ties the answers to the callbacks it was given, so what an answer leads to
 * stays with the caller. The questions hide the popup's close button, which leaves the layout's
 * own buttons as the answers.
 */
#include "Layers/Story/StoryPopups.h"

#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Character/CharacterModel.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Platform/SystemDialog.h"
#include "layouts/story/player.h"

namespace story_popups {
namespace {

// `Layout` picks the popup's design and also names the narrator's spot, so a layout used here has
// to declare `kNarrator`.
template <class Layout>
Popup* openWithNarrator(const std::string& title, const std::string& words) {
    Popup* popup = Popup::open<Layout>(title);
    popup->hideCloseButton();
    putInPlace(popup, Layout::kNarrator, NarratorSprite::createWithSerif(words, CharacterModel::kNarrator));
    return popup;
}

}  // namespace

void openResume(std::function<void()> fromStart, std::function<void()> resume) {
    using Layout = layout::story::Resume;
    Popup* popup = openWithNarrator<Layout>("確認", "このお話は途中まで読んでるみたいだよ。");
    popup->closeOnTap(Layout::kFromStart, std::move(fromStart));
    popup->closeOnTap(Layout::kResume, std::move(resume));
}

void openViewpoint(std::function<void(bool isHis, Popup* question)> chosen) {
    using Viewpoint = layout::story::Viewpoint;
    const std::string partner =
        ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(stores::user()->getCharaId());
    Popup* popup =
        openWithNarrator<Viewpoint>(engine::format("%sクリア特典", partner.c_str()),
                                    "ここから、相手の気持ちがわかる「彼目線」でストーリーの一部を読めるらしい。");
    // Both handlers need the callback, so each takes its own copy; moving it in the first round
    // would leave the second button with an empty one. The popup goes along with the answer, so
    // that the caller can still act on the question.
    for (const bool isHis : {false, true}) {
        onTap(popup, isHis ? Viewpoint::kPartner : Viewpoint::kHeroine,
              [chosen, isHis, popup] { chosen(isHis, popup); });
    }
}

void openViewpointConfirm(bool isHis, std::function<void()> ok) {
    using Confirmation = layout::story::ViewpointConfirm;
    Popup* confirmation = Popup::open<Confirmation>(isHis ? "彼目線ルートに進みます" : "自分目線ルートに進みます");
    confirmation->hideCloseButton();
    // Cancelling has no callback: closing the popup is all it does here.
    confirmation->closeOnTap(Confirmation::kCancel);
    confirmation->closeOnTap(Confirmation::kOk, std::move(ok));
}

void showUnreadable(std::function<void()> then) {
    auto* dialog = SystemDialog::create(SystemDialog::DialogType::Acknowledge);
    dialog->setMessage("お話を読み込めませんでした。");
    dialog->setCancelCallback(std::move(then));
    dialog->show();
}

}  // namespace story_popups
