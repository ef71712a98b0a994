#pragma once

#include <functional>
#include <stop_token>
#include <thread>

/// Threads started before they are needed. Starting a thread waits for the dynamic loader while another thread loads
/// a library, which the graphics driver's loading holds for tens of milliseconds as the game launches; a thread
/// started ahead only has its work handed to it then.
namespace engine::spareThreads {

/// Starts threads that wait for work, up to `count` of them waiting.
void startAhead(int count);
/// Runs `body` on a thread that waits for work, if one does, else on a new one. The thread stops as a `std::jthread`
/// does: `body` is given the token that its `request_stop` sets.
std::jthread run(std::function<void(std::stop_token)> body);

}  // namespace engine::spareThreads
