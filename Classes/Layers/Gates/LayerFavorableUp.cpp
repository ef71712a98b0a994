#include "Layers/Gates/LayerFavorableUp.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/FavorableStatusBar.h"
#include "Layers/Gates/GateParts.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/NinePatch.h"
#include "layouts/gates/gates.h"

namespace {
/// The partner looks happier about more than this.
constexpr int kModestGain = 6;
constexpr float kBorderedHeight = 1080;
/// On a low screen the partner stands this far below the top.
constexpr float kPartnerDepth = 1050;
using Backdrop = layout::gates::FavorableUpBackdrop;
}  // namespace

bool LayerFavorableUp::initWithArguments(VariantMap arguments, SceneMain* scene) {
    if (!initGate(std::move(arguments), scene, Frame::None)) return false;
    gain_->setDataFromMap(getMap(getArguments(), "total_love_p_c"));
    const Rect& content = getContentRect();
    const bool hasBorders = content.size.height > kBorderedHeight;
    addLayoutIn(this, Backdrop::kPath, content);
    gate::addPicture(this, partnerPicture(*gain_),
                     {content.midX(), hasBorders ? content.minY() : content.maxY() - kPartnerDepth}, anchor::kBottom);
    addGauge();
    if (hasBorders) addBorders();
    return true;
}

std::vector<std::string> LayerFavorableUp::picturesAtOpen(const VariantMap& arguments) {
    const auto gain = engine::make<FavorableUpModel>();
    gain->setDataFromMap(getMap(arguments, "total_love_p_c"));
    return {partnerPicture(*gain)};
}

std::string LayerFavorableUp::partnerPicture(const FavorableUpModel& gain) {
    const char* mood = gain.getAddLovePa() + gain.getAddLovePb() > kModestGain ? "b" : "a";
    return engine::format("chara/thumbnail/story/character_story_para_up_%s_%d.png", mood, gate::user()->getCharaId());
}

void LayerFavorableUp::addGauge() {
    gauge_ = FavorableStatusBar::create();
    const Size gaugeSize = gauge_->getContentSize();
    const Size size(gaugeSize.width + 40, gaugeSize.height + 150);
    Node* frame =
        engine::NinePatch::create("common/nine_patch/nine_patch_background/nine_patch_background_gold_1_round_30.png");
    frame->setContentSize(size);
    place(this, frame, getContentRect().center() - Vec2(0, 200));

    const auto plus = [](int gain) { return engine::format("story/para_up/story_para_up_plus%d.png", gain); };
    const Rect box = frame->getBoundingBox();
    gate::addPicture(this, plus(gain_->getAddLovePa()), {box.minX() + 30, box.maxY() - 40}, anchor::kBottomLeft);
    gate::addPicture(this, plus(gain_->getAddLovePb()), {box.maxX() - 30, box.maxY() - 40}, anchor::kBottomRight);

    gauge_->addQueenLabel();
    gauge_->setIsAllowHeartAnimate(true);
    showLove(gain_->getNowLovePa(), gain_->getNowLovePb(), false);
    const Vec2 middle = size.center() + Vec2(0, 35);
    place(frame, gauge_.get(), middle);
    gate::addButton(frame, "common/button/common_button_ok.png", middle - Vec2(0, gaugeSize.height / 2 + 15),
                    anchor::kTop, [this] { didTapFavorUPLayer(); });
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
    send({Request::getRequestParam(action::kStatus)},
         {.done = [this] { replaceLayerAsRootLayer(LayerType::TicketEnd); }});
}
