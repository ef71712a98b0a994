#pragma once

#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"
#include "UtilClasses/Platform/WebViewDelegate.h"

class BaseWebView;

/// The base of the event's screens that are one page of the game's web site, which fills the screen above the
/// navigation. Only the page's own links lead back into the event.
class BaseLayerScenarioEventWebView : public BaseLayerScenarioEvent, public WebViewDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    ~BaseLayerScenarioEventWebView() override;

    /// The address of the event's page at `fragment`, such as "#event/1/help".
    static std::string pageAddress(const std::string& fragment);

    void onPushTitleBarBackButton(Ref* sender) override;
    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;
    void didFinishLoadURLWithAppFunction(WebView* view, const Params& params) override;

protected:
    /// Opens `fragment` of the event's pages.
    bool initWithFragment(const std::string& fragment, VariantMap arguments, Navigator* scene);
    virtual void handleAppFunction(const Params& params);

    std::string pageURL;
    RefPtr<BaseWebView> webView;

private:
    void showOrHidePage(bool incoming, bool animated);
};

/// The family of event pages, each a fragment made from the event and what its screen is opened with.
template <class Page>
class ScenarioEventPage final : public BaseLayerScenarioEventWebView {
public:
    static ScenarioEventPage* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<ScenarioEventPage>(&ScenarioEventPage::initWithArguments, arguments, scene);
    }

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene) {
        const std::string fragment = Page::fragment(getInt(arguments, "scenario_event_id"), arguments);
        return initWithFragment(fragment, std::move(arguments), scene);
    }
};

// The pages. Ranking and rewards have a page of their own once the event is over.

struct RankingPage {
    static std::string fragment(int eventId, const VariantMap& arguments);
};
struct FriendPage {
    static std::string fragment(int eventId, const VariantMap& arguments);
};
struct ItemListPage {
    static std::string fragment(int eventId, const VariantMap& arguments);
};
struct StatusPage {
    static std::string fragment(int eventId, const VariantMap& arguments);
};
struct HelpPage {
    static std::string fragment(int eventId, const VariantMap& arguments);
};

using LayerScenarioEventRanking = ScenarioEventPage<RankingPage>;
using LayerScenarioEventFriend = ScenarioEventPage<FriendPage>;
using LayerScenarioEventItemList = ScenarioEventPage<ItemListPage>;
using LayerScenarioEventStatus = ScenarioEventPage<StatusPage>;
using LayerScenarioEventHelp = ScenarioEventPage<HelpPage>;
