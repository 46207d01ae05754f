// Early start-up: image types, the application object, the main window.
#pragma once

namespace Startup {

int Run(int argc, char** argv);

} // namespace Startup
