// Placeholder until the scene toolkit and runtimes exist: the desktop entry point.
#include <cstdio>

int main() {
    std::puts("The app's screens are not built yet.");
    return 0;
}
