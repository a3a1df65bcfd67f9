// Entry point of varnholt2. Until the desktop window exists every run is headless.
#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/RunnerOptions.h"

int main(int argc, char** argv) {
    eng::RunnerOptions options;
    std::string error;
    if (!eng::RunnerOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "varnholt2: %s\n%s\n", error.c_str(), eng::RunnerOptions::usage());
        return 2;
    }
    if (!options.headless) eng::log("no desktop window in this build; running headless");
    return eng::HeadlessRunner(options).run(nullptr);
}
