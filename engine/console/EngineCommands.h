#pragma once

#include <string>

namespace engine {

class Node;
class Runtime;

/// The name of the node's own class, without its namespaces, as the console shows it.
std::string classOf(const Node& node);

/// Gives the console the commands that drive and inspect `runtime`; null takes them away again.
void installEngineCommands(Runtime* runtime);

}  // namespace engine
