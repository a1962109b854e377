#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/audio/Speakers.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/BackgroundSaves.h"
#include "lab/LabCommands.h"
#include "scenes/GameScenes.h"

int main(int argc, char** argv) {
    using namespace purrlark;

    // The lab is a mode of this program, not a program of its own, so that the tests drive what players start. It is
    // left out of --help: `purrlark lab COMMAND ...`, or this program started through a link named purrlark-lab.
    if (std::filesystem::path(argv[0]).filename() == "purrlark-lab") {
        return RunLabCommands(argc, argv);
    }
    if (argc > 1 && std::string_view(argv[1]) == "lab") {
        return RunLabCommands(argc - 1, argv + 1);
    }
    Application::Options options;
    CLI::App commandLine("Purrlark: feed the cats at the bar by matching their food.", "purrlark");
    commandLine.set_version_flag("--version", PURRLARK_VERSION);
    commandLine.add_option("--data-dir", options.dataDir, "Keep saves in this folder")->type_name("DIR");
    commandLine
        .add_option("--content", options.contentOverride, "Files here replace the shipped ones of the same path")
        ->type_name("DIR");
    commandLine.add_option("--seed", options.seed, "Deal the same boards every time")->type_name("N");
    bool opensBalancingTool = false;
    commandLine.add_flag("--balance", opensBalancingTool, "Open the tool that balances a level's moves and stars");
    commandLine.footer("Drag with the mouse to swap pieces. Esc pauses a level; the wheel zooms the map.");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Application application(options);
        Window window(application, "Purrlark", Sprite("ui/app_icon"));
        Speakers speakers;
        BackgroundSaves::Start();
        RegisterGameScenes();
        application.Start();
        if (opensBalancingTool) {
            Scenes::Load("TestingScene");
        }
        window.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "purrlark: {}\n", error.what());
        return 1;
    }
    return 0;
}
