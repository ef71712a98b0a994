/*
 * Shows a secret word in one of two forms, chosen by the word's character flag. With a partner,
 * the detail text is spoken in a balloon beside the character and a hint stands above the picture;
 * without one, it is an ordinary message. The column is hung first, because the tap mark is then
 * placed by the picture's final box. Taps on the mark or the picture go through one callback,
 * which informs the ticket end screen and hides the popup.
 */
#include "Layers/StoryFlow/SecretWordPopup.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/SpeechBalloon.h"
#include "BaseClasses/Tags.h"
#include "Layers/StoryFlow/ColumnPopup.h"
#include "Layers/StoryFlow/LayerTicketEnd.h"
#include "Models/ModelManager.h"
#include "Models/SecretWord/SecretWordModel.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "layouts/story_flow/story_flow.h"

using engine::Node;

namespace {

using Layout = layout::story_flow::SecretWord;
using Spots = layout::story_flow::SecretWordSpots;

// The screen is told only if the current main layer is a LayerTicketEnd; the popup hides either
// way. The navigator is looked up through the popup, so that happens before hiding.
void secretWordTouchCallback(Popup* popup) {
    const Navigator* scene = Navigator::of(popup);
    if (auto* screen = scene ? dynamic_cast<LayerTicketEnd*>(scene->getCurrentMainLayer()) : nullptr)
        screen->secretWordCallBack();
    popup->hide();
}

/// The partner, saying `text`.
Node* makeSpeaker(const std::string& text) {
    using namespace speech_balloon;
    Node* partner = makeCharacter(ModelManager::getInstance()->getUserModel()->getCharaId(), false);
    const float wrap = spotRect(Spots::kPath, Spots::kWords, {}).size.width;
    Node* balloon =
        makeBalloon(text, 22, static_cast<int>(wrap), spotRect(Spots::kPath, Spots::kAir, {}).size, Tail::Left);
    Node* speaker = Node::create();
    speaker->addChild(partner);
    speaker->addChild(balloon);
    // The speaker is arranged against the partner's box as it is before the next call arranges
    // partner and balloon. Swapping the two calls would measure a different box.
    arrange(Spots::kPath, {{Spots::kSpeaker, speaker}}, partner->getBoundingBox());
    arrange(Spots::kPath, {{Spots::kPartner, partner}, {Spots::kBalloon, balloon}});
    return speaker;
}

}  // namespace

void showSecretWordPopup(const SecretWordModel& word) {
    const bool hasPartner = word.getCharaFlag() != 0;
    const float speakerRoom = hasPartner ? spotRect(Spots::kPath, Spots::kSpeakerRoom, {}).size.height : 0;
    // With a partner the balloon takes the detail text, so the popup itself receives the banner
    // text in that place.
    auto* popup = ColumnPopup::open<Layout>(
        word.getTitle(),
        {word.getKeyWord(), hasPartner ? word.getBannerText() : word.getDetailText(), word.getImageName()},
        static_cast<int>(speakerRoom));
    popup->hang(Layout::kWordPlate);
    if (hasPartner) {
        constexpr float kCloseUnderHint = 0;
        popup->hangAt(Layout::kSpeaker, makeSpeaker(word.getDetailText()))->hang(Layout::kHint);
        popup->hang(Layout::kPicture, kCloseUnderHint);
    } else {
        popup->hang(Layout::kMessage)->hang(Layout::kPicture);
    }
    // The layout holds both the message and the hint, but each form hangs just one of them; the
    // other is hidden here.
    setShown(popup, hasPartner ? Layout::kMessage : Layout::kHint, false);
    popup->closeOnTap(Layout::kOk);

    Node* picture = findByTag(popup, Layout::kPicture);
    Node* tap = findByTag(popup, Layout::kTap);
    // The OK button is already bound by now, so a popup without a picture or tap mark can still be
    // closed.
    if (!picture || !tap) return;
    tap->setVisible(hasPartner);
    arrange(Spots::kPath, {{Spots::kTap, tap}}, picture->getBoundingBox());
    onTap(tap, [popup] { secretWordTouchCallback(popup); });
    // The picture itself reacts only with a partner and a touch flag of exactly 1.
    if (hasPartner && word.getTouchFlag() == 1) onTap(picture, [popup] { secretWordTouchCallback(popup); });
}
