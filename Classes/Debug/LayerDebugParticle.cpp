/*
 * Downloads a zip archive, unpacks it into a local folder and puts what it finds there at the
 * middle of the layer. init adds the button and starts the first round; the button starts the
 * others. Each round takes the old nodes away, downloads, extracts and then calls showPreview, all
 * driven by the download's callback. The tags tie the rounds together, since they are how reload
 * finds what showPreview added.
 */
#include "Debug/LayerDebugParticle.h"

#include <filesystem>

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "Debug/DebugReloadButton.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "UtilClasses/Resources/ArchiveDownload.h"
#include "UtilClasses/Resources/DownloadClient.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr char kArchiveName[] = "particle.zip";
constexpr char kFolder[] = "debug";
constexpr char kBackground[] = "debug/particle/background.png";
constexpr char kCharacter[] = "debug/particle/character.png";
constexpr int kButtonZOrder = 3;

}  // namespace

bool LayerDebugParticle::init() {
    if (!LayerDebugBase::init()) return false;
    addReloadButton();
    reload();
    return true;
}

void LayerDebugParticle::addReloadButton() {
    addChild(makeDebugReloadButton(getLayerSize(), [this] { reload(); }), kButtonZOrder);
}

void LayerDebugParticle::reload() {
    if (auto* shown = dynamic_cast<engine::ParticleSystem*>(getChildByTag(kParticleTag))) {
        // The cached texture is dropped so that a changed picture under the same path is loaded
        // anew. This comes before the removal, which may free the particle system.
        if (engine::Texture* texture = shown->getTexture()) engine::TextureCache::getInstance()->removeTexture(texture);
        shown->removeFromParent();
    }
    for (const int tag : {kBackgroundTag, kCharacterTag}) {
        if (Node* shown = getChildByTag(tag)) shown->removeFromParent();
    }
    auto* download = DownloadClient::create();
    download->setCreateFileName(kArchiveName);
    const std::string url = ServerAddresses::debugFileServer() + "/" + kArchivePath;
    download->start(url,
                    engine::guarded(this,
                                    [this](DownloadClient* client, RequestError*) {
                                        // A failed download or extraction still shows what an earlier one left.
                                        const std::string archive = client->getFilePath();
                                        // With an error code, file_size does not throw. For a
                                        // missing archive it returns its largest value, which the
                                        // cast turns into -1 for extract.
                                        std::error_code ignored;
                                        ArchiveDownload::extract(
                                            archive, kFolder,
                                            static_cast<int>(std::filesystem::file_size(archive, ignored)));
                                        showPreview();
                                    }),
                    VQHttpRequest::ThreadType::Main);
}

void LayerDebugParticle::showPreview() {
    const Vec2 middle = getLayerSize().center();
    const std::pair<const char*, Tag> pictures[] = {{kBackground, kBackgroundTag}, {kCharacter, kCharacterTag}};
    for (const auto& [path, tag] : pictures) {
        // Both pictures are optional, and a missing one is passed over.
        if (!engine::FileUtils::isFileExist(path)) continue;
        BaseSprite* picture = BaseSprite::create(path, true);
        picture->setPosition(middle);
        // The background goes to depth 0 and the character to 2, which leaves 1 for the particles
        // between them.
        addChild(picture, tag == kBackgroundTag ? 0 : 2, tag);
    }
    if (!engine::FileUtils::isFileExist(kParticleFile)) return;
    auto* system = engine::ParticleSystem::create(kParticleFile);
    system->setPosition(middle);
    addChild(system, 1, kParticleTag);
}
