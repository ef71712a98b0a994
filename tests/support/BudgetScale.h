#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace test {

/// What every budget is multiplied by: REVUDA_BUDGET_SCALE, or 1. A run with the budgets set low, such as 0.1, shows
/// that a figure over its budget fails the run.
inline double budgetScale() {
    static const double scale = [] {
        const char* setting = std::getenv("REVUDA_BUDGET_SCALE");
        if (!setting || !*setting) return 1.0;
        char* end = nullptr;
        const double value = std::strtod(setting, &end);
        if (*end == '\0' && value > 0) return value;
        std::fprintf(stderr, "REVUDA_BUDGET_SCALE=%s is no positive number; the budgets stand as they are\n", setting);
        return 1.0;
    }();
    return scale;
}

/// Says which rows went over their budgets, if any, and returns the exit status of a program that printed them: 1 when
/// any did, else 0.
inline int sayRowsOver(const std::vector<std::string>& rows) {
    if (rows.empty()) return 0;
    std::printf("\n%zu %s\n", rows.size(),
                rows.size() == 1 ? "row is over its budget:" : "rows are over their budgets:");
    for (const std::string& row : rows) std::printf("  %s\n", row.c_str());
    return 1;
}

}  // namespace test
