#pragma once

#include <gmock/gmock.h>

#include <iostream>

#include "tests/journeys/harness/JourneyLines.h"
#include "tests/journeys/harness/Player.h"

namespace journey {

/// The real game against the real server. A missing file or a logged error fails the journey.
class Journey : public testing::Test {
protected:
    explicit Journey(const char* preset = "regular") : server(preset) {}

    void TearDown() override {
        if (HasFailure() && player.isRunning()) player.shot("failure-" + currentJourney());
        EXPECT_THAT(player.faults(), testing::IsEmpty());
        constexpr std::size_t kLinesShown = 400;
        if (const std::string log = HasFailure() ? player.logBeforeFault(kLinesShown) : ""; !log.empty())
            std::cerr << "What the game logged up to its first fault, or its end:\n" << log;
    }

    Server server;
    Player player{server};
};

/// The same for a player who has never played.
class NewPlayerJourney : public Journey {
protected:
    NewPlayerJourney() : Journey("new") {}
};

}  // namespace journey
