#pragma once

#include "UtilClasses/Display.h"
#include "engine/app/Application.h"

/// The game, as the engine starts it, sends it to the background and brings it back.
class GameApplication final : public engine::Application, public Display {
public:
    static constexpr char kTitle[] = "Dorvel Revuda Vezoru";

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// Whether the game has been away for a day or more.
    static bool isOverBackgroundTime();
    /// The launch's databases: the player's record from the last run, then a new file for this run's answers and a
    /// whole one for the resources.
    static void prepareDatabases();

private:
    static void addSearchPaths();
    static void lookUpDevice();
    static void fitToScreen();
    static void checkUpdate();
    static void didCheckUpdate();

    /// Music that the player had silenced stays so on the return.
    bool wasBgmPaused_ = false;
};
