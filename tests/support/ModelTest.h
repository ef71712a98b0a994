#pragma once

#include <gmock/gmock.h>

#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "tests/support/ModelWorld.h"

/// A test in a `ModelWorld`. It fails on any logged error that it has not taken with `takeErrors`.
class ModelTest : public ::testing::Test, protected test::ModelWorld {
protected:
    ~ModelTest() override { EXPECT_THAT(takeErrors(), ::testing::IsEmpty()); }

    static ModelManager* models() { return ModelManager::getInstance(); }
    static UserModel* user() { return models()->getUserModel(); }

    /// What `getter` gives for each record.
    template <class Records, class Getter>
    static auto each(const Records& records, Getter getter) {
        std::vector<std::decay_t<decltype(std::invoke(getter, *records.front()))>> values;
        for (const auto& record : records) values.push_back(std::invoke(getter, *record));
        return values;
    }
};
