#include "Layers/StoryFlow/SecretWordPopup.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/SpeechBalloon.h"
#include "BaseClasses/Tags.h"
#include "Layers/Shell/SceneMain.h"
#include "Layers/StoryFlow/ColumnPopup.h"
#include "Layers/StoryFlow/LayerTicketEnd.h"
#include "Layers/StoryFlow/StoryFlowTags.h"
#include "Models/ModelManager.h"
#include "Models/SecretWord/SecretWordModel.h"
#include "Models/User/UserModel.h"

using namespace story_flow;
using engine::Node;

namespace {

constexpr int kTapButton = 107;

void secretWordTouchCallback(Popup* popup) {
    const SceneMain* scene = SceneMain::getRunning();
    if (auto* screen = scene ? dynamic_cast<LayerTicketEnd*>(scene->getCurrentMainLayer()) : nullptr)
        screen->secretWordCallBack();
    popup->hide();
}

/// The partner, saying `text`.
Node* makeSpeaker(const std::string& text) {
    using namespace speech_balloon;
    constexpr float kWidth = 562;
    Node* partner = makeCharacter(ModelManager::getInstance()->getUserModel()->getCharaId(), false);
    Node* balloon = makeBalloon(text, 22, 340, {30, 30}, Tail::Left);
    const Size size = partner->getContentSize();
    balloon->setAnchorPoint(anchor::kLeft);
    balloon->setPosition(size.width, size.height / 2);

    Node* speaker = Node::create();
    speaker->setContentSize({kWidth, size.height});
    speaker->addChild(partner);
    speaker->addChild(balloon);
    return speaker;
}

}  // namespace

void showSecretWordPopup(const SecretWordModel& word) {
    const bool hasPartner = word.getCharaFlag() != 0;
    auto* popup = ColumnPopup::open(
        hasPartner ? 720 : 580, word.getTitle(), "secret_word",
        {word.getKeyWord(), hasPartner ? word.getBannerText() : word.getDetailText(), word.getImageName()});
    popup->hang(kPlate, 0);
    if (hasPartner) {
        popup->hang(makeSpeaker(word.getDetailText()), 10)->hang(kHeadline, 5)->hang(kPicture, 0);
    } else {
        popup->hang(kDetail, 10)->hang(kPicture, 10);
    }
    setShown(popup, hasPartner ? kDetail : kHeadline, false);
    popup->closeOnTap(Popup::kOKButton);

    Node* picture = findByTag(popup, kPicture);
    Node* tap = findByTag(popup, kTapButton);
    if (!picture || !tap) return;
    tap->setVisible(hasPartner);
    tap->setPosition(picture->getBoundingBox().maxX() - 5, picture->getBoundingBox().minY() + 2);
    onTap(tap, [popup] { secretWordTouchCallback(popup); });
    if (hasPartner && word.getTouchFlag() == 1) onTap(picture, [popup] { secretWordTouchCallback(popup); });
}
