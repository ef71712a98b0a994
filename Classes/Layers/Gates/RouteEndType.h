#pragma once

/// Where the player stands at the end of a route: the route end screen's "RouteType".
enum class RouteEndType {
    /// The normal ending is read, and the queen degree is too low for the secret route.
    NormalShort = 1,
    SecretOpen = 2,
    /// The secret ending is read, and the queen degree is below its maximum.
    SecretShort = 3,
    FavorableMax = 4,
};
