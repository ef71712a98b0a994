#pragma once

/// What the models tell the screens. The main scene listens while it is the running scene.
class ModelListener {
public:
    virtual ~ModelListener() = default;

    /// One that hears nothing, when nobody listens.
    static ModelListener& current() {
        static ModelListener nobody;
        return installed_ ? *installed_ : nobody;
    }
    /// Not owned; null takes it out again.
    static void install(ModelListener* listener) { installed_ = listener; }

    /// The player record was reloaded: the status area and the navigation buttons may be out of date.
    virtual void didLoadUserModel() {}
    /// Something that the menu's badge counts has changed.
    virtual void updateMenuNotReadCount() {}

private:
    static inline ModelListener* installed_ = nullptr;
};
