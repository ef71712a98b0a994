#include "Layers/Shell/ScreenFactory.h"

#include "Layers/FittingRoom/LayerFittingRoom.h"
#include "Layers/Promotion/LayerBrennixTop.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Layers/Room/LayerRoomTop.h"
#include "Layers/StoryFlow/LayerTicketEnd.h"
#include "Layers/Title/LayerSplash.h"
#include "Layers/Title/LayerTop.h"
#include "Layers/Tutorial/LayerDefaultAvatarsChange.h"
#include "Layers/Web/LayerHandoffSettingTop.h"
#include "Layers/Web/LayerHandoffTop.h"
#include "Layers/Web/LayerInformation.h"

namespace {

using Maker = BaseLayerMain* (*)(const VariantMap& arguments, SceneMain* scene);

template <class Screen>
BaseLayerMain* plain(const VariantMap&, SceneMain* scene) {
    return Screen::createWithParentScene(scene);
}

template <class Screen>
BaseLayerMain* withArguments(const VariantMap& arguments, SceneMain* scene) {
    return Screen::createWithArguments(arguments, scene);
}

const std::map<LayerType, Maker> kScreens = {
    {LayerType::Title, plain<LayerTop>},
    {LayerType::RoomTop, plain<LayerRoomTop>},
    {LayerType::AvatarChange, withArguments<LayerAvatarChange>},
    {LayerType::FittingRoom, withArguments<LayerFittingRoom>},
    {LayerType::TicketEnd, plain<LayerTicketEnd>},
    {LayerType::Information, plain<LayerInformation>},
    {LayerType::DefaultAvatarsChange, withArguments<LayerDefaultAvatarsChange>},
    {LayerType::Splash, plain<LayerSplash>},
    {LayerType::BrennixTop, withArguments<LayerBrennixTop>},
    {LayerType::HandoffTop, withArguments<LayerHandoffTop>},
    {LayerType::HandoffSettingTop, withArguments<LayerHandoffSettingTop>},
};

}  // namespace

bool ScreenFactory::has(LayerType type) {
    return kScreens.contains(type);
}

BaseLayerMain* ScreenFactory::create(LayerType type, const VariantMap& arguments, SceneMain* scene) {
    return has(type) ? kScreens.at(type)(arguments, scene) : nullptr;
}
