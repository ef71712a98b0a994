#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"
#include "layouts/shell/shell.h"

class KRTHttpClient;

/// A banner for another game, which it asks the cross-promotion service for. Without an answer it stays empty.
class Brennix final : public engine::Node {
public:
    static constexpr Size kSize = layout::promotion::Banner::kSize;

    static Brennix* create() { return engine::make<Brennix>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void request();
    void callback(const std::vector<char>* body);
    void showRoundBanner(const std::string& code, const std::string& imageUrl, const std::string& text);

    RefPtr<KRTHttpClient> client_;
    int retryCount_ = 0;
};
