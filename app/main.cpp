#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "tiletrio: " << parsed.error << "\n\n" << UsageText();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << UsageText();
        return 0;
    }
    return RunApp(parsed.options);
}
