#pragma once

#include "UtilClasses/Prelude.h"

class AppealImageModel;
class BaseLayerMain;
class TouchableSprite;

/// An appeal that covers a screen and its frame until it is tapped. It is a member of that screen.
class FullScreenAppeal {
public:
    /// Adds it, still hidden, unless it is the appeal that the player saw last.
    void prepare(BaseLayerMain* screen, const AppealImageModel& appeal);
    /// Whether `prepare` adds it.
    static bool isNew(const AppealImageModel& appeal);
    bool isPrepared() const { return image_; }
    /// `easing` is the rate at which it shrinks away.
    void show(float easing, std::function<void()> dismissed = {});

private:
    void dismiss(float easing, const std::function<void()>& dismissed);

    BaseLayerMain* screen_ = nullptr;
    WeakPtr<TouchableSprite> image_;
};
