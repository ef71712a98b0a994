#pragma once

/// How a ticket came to be read, which decides where its chapter is downloaded from and what happens at its end.
enum class StoryType {
    Main = 0,
    /// Only ever sent to the server, in place of `Main` while the tutorial lasts.
    Tutorial = 2,
    /// A single ticket opened over another screen.
    Other = 3,
    /// A chapter of the main story, read again from the album.
    Replay = 4,
};
