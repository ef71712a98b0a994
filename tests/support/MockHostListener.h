/*
 * Puts a gMock object in the place of the host's listener, so that a test can set expectations on
 * what the host reports and choose what it gets back.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/Host.h"

namespace test {

/// Stands in for the game, as a host sees it, for as long as it lives.
class MockHostListener : public platform::HostListener {
public:
    MockHostListener() { platform::Host::setListener(this); }
    // Leaves no listener rather than the one before, so two of these should not overlap: the first
    // to go would unset the other.
    ~MockHostListener() override { platform::Host::setListener(nullptr); }

    MOCK_METHOD(void, startGameMain, (), (override));
    MOCK_METHOD(void, hideLoadingLayer, (), (override));
    MOCK_METHOD(void, onDialogButton, (int), (override));
    MOCK_METHOD(void, videoFinished, (const std::string&), (override));
    MOCK_METHOD(void, shouldStartLoadURL, (const std::string&), (override));
    MOCK_METHOD(void, didFinishLoad, (), (override));
    MOCK_METHOD(void, didFailLoadWithError, (), (override));
    MOCK_METHOD(void, playBgm, (int), (override));
    MOCK_METHOD(void, playEffect, (int), (override));
    // Without an action set by the test, the methods that return a string give an empty one.
    MOCK_METHOD(std::string, createKey, (int), (override));
    MOCK_METHOD(std::string, encodeId, (const std::string&, const std::string&), (override));
    MOCK_METHOD(std::string, getWebTivolUrl, (), (override));
};

}  // namespace test
