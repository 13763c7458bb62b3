#include <iostream>

#include "game/core/Version.h"

int main() {
    std::cout << "Sharpshot " << game::ApplicationVersion() << '\n';
    return 0;
}
