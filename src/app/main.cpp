// stylesprint: the game. See app/App.h for the command line and start-up.
#include <csignal>

#include "app/App.h"
#include "platform/runtime/Application.h"

int main(int argc, char** argv) {
    // Ctrl+C and termination quit like closing the window: the loop ends and progress is saved.
    std::signal(SIGINT, [](int) { engine::Application::RequestQuit(); });
    std::signal(SIGTERM, [](int) { engine::Application::RequestQuit(); });
    app::AppOptions options;
    if (auto exitCode = app::ParseCommandLine(argc, argv, options)) return *exitCode;
    return app::RunApp(options).exitCode;
}
