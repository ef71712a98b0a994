#pragma once

#include "BaseClasses/AutoTypingText.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

/// Types a text into its area, from the top, at the player's text speed. A tap anywhere makes the rest appear a line
/// at a time; it does not swallow the touch.
class AutoTypingLayer : public engine::Layer {
public:
    static AutoTypingLayer* create(const engine::TTFConfig& config) { return engine::make<AutoTypingLayer>(config); }

    explicit AutoTypingLayer(engine::TTFConfig config) : config_(std::move(config)) {}
    bool init() override;

    /// Replaces whatever is shown. The layer must have its size by now.
    void showText(const std::string& text);
    void stopTyping() { isStopped_ = true; }
    void resumeTyping() { isStopped_ = false; }

    /// Runs a moment after the last line.
    void setAutoTypingFinishedCallback(std::function<void()> callback) { finishedCallback_ = std::move(callback); }
    const std::function<void()>& getAutoTypingFinishedCallback() const { return finishedCallback_; }
    /// Runs on every tap.
    void setTouchEndCallback(std::function<void()> callback) { touchEndCallback_ = std::move(callback); }
    const std::function<void()>& getTouchEndCallback() const { return touchEndCallback_; }
    void setTTFConfig(const engine::TTFConfig& config) { config_ = config; }
    const engine::TTFConfig& getTTFConfig() const { return config_; }
    const std::vector<AutoTypingText>& getTextList() const { return lines_; }

    void update(float seconds) override;

    /// False from `showText` until the last line is complete. The story screen also writes it.
    bool typingFinished = true;

private:
    void step(bool isDebugAutoPlay);
    void startLine(const AutoTypingText& line);
    void finishTyping(bool isDebugAutoPlay);
    void skip();

    std::function<void()> finishedCallback_;
    std::function<void()> touchEndCallback_;
    engine::TTFConfig config_;
    std::vector<AutoTypingText> lines_;
    RefPtr<engine::Label> lineLabel_;
    std::size_t lineIndex_ = 0;
    int stepCount_ = 0;
    int waitFrames_ = 0;
    float nextLineY_ = 0;
    bool isSkipping_ = false;
    bool isStopped_ = false;
};
