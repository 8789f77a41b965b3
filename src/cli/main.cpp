// tarnevo-cli: the command-line front end on the core. This file only reads the arguments;
// the commands live in the core (io/PlanCommands).
#include <CLI/CLI.hpp>

#include <ctime>
#include <iostream>
#include <optional>
#include <string>

#include "io/PlanCommands.h"
#include "io/RenderCommand.h"
#ifdef TARNEVO_CLI_PNG
#include "platform/PictureRenderer.h"
#endif

namespace {

// The only place that reads the clock: a new plan starts today.
tarnevo::CDateTime Today() {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this local struct instead of a shared static one, and gives the date in
    // the local time zone.
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124, 0, 5 becomes 2024, 1, 5. The time of day
    // is dropped.
    return tarnevo::CDateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Tells an option that was left out from one given with an empty value: the string alone is empty
// in both cases. Nothing given yields nullopt, which leaves the default to the command.
std::optional<std::string> Given(const CLI::Option* option, const std::string& value) {
    return option->count() ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

// Declares the arguments, parses them, then hands over to the one command that was named. Several
// subcommands bind the same strings, which works because at most one of them is accepted per run.
int main(int argc, char** argv) {
    CLI::App app{"Tarnevo 网络计划 — command-line tools"};
    // A minimum of 0 lets a call without a subcommand through, for --version and for the help at
    // the end.
    app.require_subcommand(0, 1);
    bool version = false;
    app.add_flag("--version", version, "Print the version and exit");

    std::string planPath;
    std::string otherPath;
    std::string name;
    std::string start;
    std::string unit;

    CLI::App* create = app.add_subcommand("new", "Create a new plan with the new-plan defaults");
    create->add_option("OUT.pln", planPath, "The plan file to write")->required();
    CLI::Option* nameOption =
        create->add_option("--name", name, "Project name (default: the file name)");
    CLI::Option* startOption =
        create->add_option("--start", start, "Start date YYYY-MM-DD (default: today)");
    // IsMember turns other words down while parsing, so New receives \"day\", \"hour\" or nothing.
    CLI::Option* unitOption =
        create->add_option("--unit", unit, "Time unit")->check(CLI::IsMember({"day", "hour"}));

    CLI::App* info = app.add_subcommand(
        "info", "Show project information, counts, finish, duration and critical works");
    info->add_option("PLAN.pln", planPath, "The plan file")->required();

    // Positionals are filled in the order they are added: here the source comes first and the plan
    // file second, unlike in export.
    CLI::App* import = app.add_subcommand("import", "Build a plan file from plan JSON");
    import->add_option("IN.json", otherPath, "Plan JSON to read")->required();
    import->add_option("OUT.pln", planPath, "The plan file to write")->required();

    CLI::App* exportCommand = app.add_subcommand(
        "export", "Write a plan as JSON, a CSV work list or a plan file again (by extension)");
    exportCommand->add_option("PLAN.pln", planPath, "The plan file")->required();
    exportCommand->add_option("OUT", otherPath, "OUT.json, OUT.csv or OUT.pln")->required();
    std::string columns;
    CLI::Option* columnsOption =
        exportCommand
            ->add_option("--columns", columns,
                         "CSV columns: table (the plan's work table, default) or all (every field)")
            ->check(CLI::IsMember({"table", "all"}));

    CLI::App* apply = app.add_subcommand(
        "apply",
        "Apply a JSON list of editing operations to a plan, each as one action of the program, "
        "and write the result");
    // This command takes three paths, so the result needs a string besides the two shared ones.
    std::string outPath;
    apply->add_option("PLAN.pln", planPath, "The plan file (an empty file is a new plan)")
        ->required();
    apply->add_option("OPS.json", otherPath,
                      "The operations: [{\"op\": \"addWork\", \"code\": \"42\", ...}, ...] "
                      "with addWork, modifyWork, deleteWork, addRelation, deleteRelation, undo, "
                      "redo")
        ->required();
    apply->add_option("OUT.pln", outPath, "The plan file to write (may be PLAN.pln)")->required();
    apply->footer(
        "Prints one line per operation: \"N OP changed\", \"N OP unchanged\" or "
        "\"N OP refused: MESSAGE\".\nA malformed operation (unknown op or work, bad value) "
        "stops the list: exit 1, nothing written.");

    CLI::App* render = app.add_subcommand(
        "render", "Draw a whole diagram of a plan into a picture file (.svg or .png)");
    render->add_option("PLAN.pln", planPath, "The plan file")->required();
    render->add_option("OUT", otherPath, "OUT.svg or OUT.png")->required();
    std::string view;
    render->add_option("--view", view, "The diagram: logic (the logic double-code diagram)")
        ->required();
    // Keeps 1.0 when the option is absent, so Render gets a number either way.
    double scale = 1.0;
    render->add_option("--scale", scale, "Size factor, 0.1 to 10 (default 1)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help also arrives here as an exception. app.exit prints the help or the error message
        // and returns 0 just for the former; the library's other codes are all turned into kUsage.
        return app.exit(e) == 0 ? 0 : tarnevo::CPlanCommands::kUsage;
    }
    // Tested before the subcommands, so with --version no command runs.
    if (version) {
        std::cout << "tarnevo-cli 0.1.0\n";
        return 0;
    }
    tarnevo::CPlanCommands commands(std::cout, std::cerr, Today());
    // At most one parsed() is true, so the order of these tests does not matter. What the command
    // returns becomes the exit code.
    if (create->parsed())
        return commands.New(planPath, Given(nameOption, name), Given(startOption, start),
                            Given(unitOption, unit));
    if (info->parsed()) return commands.Info(planPath);
    if (import->parsed()) return commands.Import(otherPath, planPath);
    if (exportCommand->parsed())
        return commands.Export(planPath, otherPath, Given(columnsOption, columns));
    if (apply->parsed()) return commands.Apply(planPath, otherPath, outPath);
    if (render->parsed()) {
#ifdef TARNEVO_CLI_PNG
        // The PNG function is passed in as a pointer, so a build without TARNEVO_CLI_PNG needs
        // neither its header nor its code.
        tarnevo::CRenderCommand renderer(std::cout, std::cerr, Today(),
                                         &tarnevo::CPictureRenderer::RenderPng);
#else
        tarnevo::CRenderCommand renderer(std::cout, std::cerr, Today());
#endif
        return renderer.Render(planPath, view, otherPath, scale);
    }
    // Reached when no subcommand was given; that counts as success.
    std::cout << app.help();
    return 0;
}
