#pragma once

/// The kind of graphics context that the engine draws with, which revuda-floor asks for too, so that the launch is
/// timed against a program that opens the same window.
namespace engine::graphics {

/// Asks SDL for the kind of context the engine draws with; to be called before a window is made.
void requestContextAttributes();

}  // namespace engine::graphics
