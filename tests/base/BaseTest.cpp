#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Ref.h"
#include "engine/base/Variant.h"

namespace engine {
namespace {

TEST(Variant, ScalarsConvertLeniently) {
    const struct {
        Variant value;
        int integer;
        const char* text;
        bool truth;
    } cases[] = {
        {{}, 0, "", false},           {true, 1, "true", true},      {1234567.0, 1234567, "1234567", true},
        {-2.75, -2, "-2.75", true},   {0.1f, 0, "0.1", true},       {1e300, INT_MAX, "1e+300", true},
        {"12abc", 12, "12abc", true}, {"false", 0, "false", false}, {VariantList{1, 2}, 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.asInt(), c.integer);
        EXPECT_EQ(c.value.asString(), c.text);
        EXPECT_EQ(c.value.asBool(), c.truth);
    }
}

TEST(Variant, CopiesAreDeepAndAValueMayBeReplacedByItsOwnChild) {
    const Variant original = VariantMap{{"list", VariantList{1, 2}}};
    Variant copy = original;
    copy.editMap()["list"].editList().push_back(3);
    copy = getValue(copy.asMap(), "list");
    EXPECT_EQ(copy.asList().size(), 3u);
    EXPECT_EQ(getList(original.asMap(), "list").size(), 2u);
}

struct Thing : Ref {
    explicit Thing(bool initialises = true) : initialises(initialises) {}
    bool init() const { return initialises; }
    bool initialises;
};

TEST(Ref, AnObjectLivesUntilThePoolAndItsOwnersLetGo) {
    EXPECT_EQ(make<Thing>(false), nullptr);

    RefPtr<Thing> owner = make<Thing>();
    const WeakPtr<Thing> owned = owner;
    const WeakPtr<Thing> unowned = make<Thing>();
    drainAutoreleasePool();
    EXPECT_TRUE(owned);
    EXPECT_FALSE(unowned);
    owner.reset();
    EXPECT_FALSE(owned);
}

TEST(Ref, AGuardedCallKeepsItsOwnerAliveAndIsDroppedAfterwards) {
    auto owner = RefPtr<Thing>::adopt(new Thing());
    const WeakPtr<Thing> weak = owner;
    int calls = 0;
    const auto call = guarded(owner, [&] {
        ++calls;
        owner.reset();
        EXPECT_TRUE(weak);
    });
    call();
    call();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
