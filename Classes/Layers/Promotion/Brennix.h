#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"
#include "layouts/shell/shell.h"

class KRTHttpClient;
class Navigator;

/// A banner for another game, which it asks the cross-promotion service for. Without an answer it stays empty.
class Brennix final : public engine::Node {
public:
    static constexpr Size kSize = layout::promotion::Banner::kSize;

    /// `scene` is the navigator of the screen that shows it, which its banner changes.
    static Brennix* create(Navigator* scene) { return engine::make<Brennix>(scene); }
    explicit Brennix(Navigator* scene);
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void request();
    void callback(const std::vector<char>* body);
    void showRoundBanner(const std::string& code, const std::string& imageUrl, const std::string& text);

    RefPtr<KRTHttpClient> client_;
    int retryCount_ = 0;
    WeakPtr<Navigator> scene_;
};
