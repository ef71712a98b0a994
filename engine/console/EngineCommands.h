#pragma once

namespace engine {

class Runtime;

/// Gives the console the commands that drive and inspect `runtime`; null takes them away again.
void installEngineCommands(Runtime* runtime);

}  // namespace engine
