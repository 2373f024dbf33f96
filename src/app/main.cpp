// stylesprint: the game. See app/App.h for the command line and start-up.
#include "app/App.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto exitCode = app::ParseCommandLine(argc, argv, options)) return *exitCode;
    return app::RunApp(options).exitCode;
}
