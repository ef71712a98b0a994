/*
 * Shows the partner and a gauge that climbs from the queen degrees before the ticket to those
 * after it. The numbers come from the arguments into gain_, and reach the gauge by way of the
 * player record. Building the screen writes the old values without animation, didAppear writes the
 * new totals with it. The OK button asks for the status and then makes the ticket end screen the
 * root.
 */
#include "Layers/Gates/LayerFavorableUp.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/FavorableStatusBar.h"
#include "Layers/Gates/GateParts.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/NinePatch.h"
#include "layouts/gates/gates.h"

namespace {
/// The partner looks happier about more than this.
constexpr int kModestGain = 6;
// Content must be taller than this to get borders; at exactly 1080 the partner takes the low spot
// and no borders are added.
constexpr float kBorderedHeight = 1080;
using Backdrop = layout::gates::FavorableUpBackdrop;
using Spots = layout::gates::FavorableUpSpots;
}  // namespace

bool LayerFavorableUp::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!initGate(std::move(arguments), scene, kCommonFrame)) return false;
    // Must come before the partner's picture and the gauge, which both read gain_.
    gain_->setDataFromMap(getMap(getArguments(), out::kTotalLovePC));
    const Rect& content = getContentRect();
    const bool hasBorders = content.size.height > kBorderedHeight;
    addLayoutIn(this, Backdrop::kPath, content);
    Node* partner = gate::addPicture(this, partnerPicture(*gain_), {});
    arrange(Spots::kPath, {{hasBorders ? Spots::kPartner : Spots::kLowPartner, partner}}, content);
    addGauge();
    if (hasBorders) addBorders();
    return true;
}

// Works out the picture without a screen, so it fills a model of its own. It shares partnerPicture
// with initWithArguments, which keeps the listed picture the same as the one shown.
std::vector<std::string> LayerFavorableUp::picturesAtOpen(const VariantMap& arguments) {
    const auto gain = engine::make<FavorableUpModel>();
    gain->setDataFromMap(getMap(arguments, out::kTotalLovePC));
    return {partnerPicture(*gain)};
}

std::string LayerFavorableUp::partnerPicture(const FavorableUpModel& gain) {
    // Both gains count together: 4 and 2 make 6 and still give "a", 4 and 3 make 7 and give "b".
    const char* mood = gain.getAddLovePa() + gain.getAddLovePb() > kModestGain ? "b" : "a";
    return engine::format("chara/thumbnail/story/character_story_para_up_%s_%d.png", mood, gate::user()->getCharaId());
}

void LayerFavorableUp::addGauge() {
    gauge_ = FavorableStatusBar::create();
    Node* frame =
        engine::NinePatch::create("common/nine_patch/nine_patch_background/nine_patch_background_gold_1_round_30.png");
    place(this, frame, {});
    // The order matters: the frame takes its size from the gauge, then its place in the content
    // area, and the two gains below are placed against the finished frame.
    arrange(Spots::kPath, {{Spots::kFrameSize, frame}}, gauge_->getBoundingBox());
    arrange(Spots::kPath, {{Spots::kFrame, frame}}, getContentRect());

    const auto plus = [this](int gain) {
        return gate::addPicture(this, engine::format("story/para_up/story_para_up_plus%d.png", gain), {});
    };
    Node* gainA = plus(gain_->getAddLovePa());
    Node* gainB = plus(gain_->getAddLovePb());
    arrange(Spots::kPath, {{Spots::kGainA, gainA}, {Spots::kGainB, gainB}}, frame->getBoundingBox());

    gauge_->addQueenLabel();
    gauge_->setIsAllowHeartAnimate(true);
    // Puts the old values into the player record, where they stay until didAppear writes the
    // totals.
    showLove(gain_->getNowLovePa(), gain_->getNowLovePb(), false);
    place(frame, gauge_.get(), {});
    Node* ok = gate::addButton(frame, "common/button/common_button_ok.png", {}, anchor::kTop,
                               [this] { didTapFavorUPLayer(); });
    // Both nodes are children of the frame by now, so no outer rectangle is given for them.
    arrange(Spots::kPath, {{Spots::kGauge, gauge_.get()}, {Spots::kOk, ok}});
}

void LayerFavorableUp::didAppear() {
    showLove(gain_->getTotalLovePa(), gain_->getTotalLovePb(), true);
}

void LayerFavorableUp::showLove(int loveA, int loveB, bool animated) {
    gate::user()->setLovePA(loveA);
    gate::user()->setLovePB(loveB);
    gauge_->update(animated);
}

void LayerFavorableUp::didTapFavorUPLayer() {
    // The screen changes once the status request is done, not at the tap.
    send({Request::getRequestParam(action::kStatus)},
         {.done = [this] { replaceLayerAsRootLayer(LayerType::TicketEnd); }});
}
