// tarnevo-cli: the command-line front end on the core.
#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Tarnevo 网络计划 — command-line tools"};
    app.require_subcommand(0, 1);
    bool version = false;
    app.add_flag("--version", version, "Print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (version) {
        std::cout << "tarnevo-cli 0.1.0\n";
        return 0;
    }
    std::cout << app.help();
    return 0;
}
