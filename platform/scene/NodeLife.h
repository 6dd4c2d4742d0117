#pragma once

namespace Orvane {

class Component;
class Node;

// Runs the component lifecycle as nodes join, leave, activate and deactivate.
// Every call is idempotent: it compares what each component has been told with
// what now holds, so callbacks that change the tree cannot double a step.
class NodeLife {
public:
    // Awake, OnEnable or OnDisable wherever the subtree's state now calls for it.
    static void Sync(Node& root);
    static void Sync(Component& component);
    // OnDisable then OnDestroy for the subtree, and every handle to it goes.
    static void Teardown(Node& root);
    static void Teardown(Component& component);

private:
    static void DisableTree(Node& node);
    static void DestroyTree(Node& node);
};

}  // namespace Orvane
