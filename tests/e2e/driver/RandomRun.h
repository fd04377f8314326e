// The random-run subcommand: from a seed, works the program as an impatient
// user would, for a given time, and checks after every step that it lives,
// answers and leaves its cache files alone.
#pragma once

#include "Args.h"

namespace e2e {

int RandomRun(const Args& args);

}  // namespace e2e
