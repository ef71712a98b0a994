#pragma once

#include <functional>

#include "platform/Host.h"

/// Receives what the device calls in the game, and passes each call to the bridge or the screen that it concerns.
class HostEntries final : public platform::HostListener {
public:
    /// The entries that concern the screens.
    struct Shell {
        /// Leaves the title screen for the splash screen.
        std::function<void()> startGameMain;
        /// Fades the running main scene's simple loading overlay out.
        std::function<void()> hideLoadingLayer;
    };

    /// Starts listening to the device. The launch hook calls this.
    static void install(Shell shell);

    void startGameMain() override;
    void hideLoadingLayer() override;
    void onDialogButton(int button) override;
    void videoFinished(const std::string& result) override;
    void shouldStartLoadURL(const std::string& url) override;
    void didFinishLoad() override;
    void didFailLoadWithError() override;
    void playBgm(int soundId) override;
    void playEffect(int soundId) override;
    std::string createKey(int length) override;
    /// The result signs requests, so only pages of the game's own sites get one; any other gets the empty text.
    std::string encodeId(const std::string& id, const std::string& iv) override;
    std::string getWebTivolUrl() override;

private:
    Shell shell_;
};
