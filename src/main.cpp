// Process entry: globals exist already (namespace-scope), then the early start-up.
#include "app/Startup.h"

int main(int argc, char** argv) { return Startup::Run(argc, argv); }
