#pragma once

#include "Debug/LayerDebugBase.h"

/// Previews the particle effect that the developers' file server holds: it downloads the archive, unpacks it and shows
/// the effect between an optional background and an optional character. The button in the corner fetches it again.
class LayerDebugParticle : public LayerDebugBase {
public:
    enum Tag { kParticleTag = 0, kBackgroundTag = 1, kCharacterTag = 2 };
    static constexpr char kArchivePath[] = "engine/particle/particle.zip";
    static constexpr char kParticleFile[] = "debug/particle/particle.plist";

    static LayerDebugParticle* create() { return engine::make<LayerDebugParticle>(); }

    bool init() override;
    void addReloadButton();
    /// Takes the preview away at once, and shows the new one when it has arrived.
    void reload();

private:
    void showPreview();
};
