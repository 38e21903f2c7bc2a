/*
 * Hands the arguments after the program's name and three locale variables to RunSweepCommand,
 * whose result becomes the exit status.
 */
#include <cstdlib>
#include <iostream>

#include "cli/sweep_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const RegionalEnvironment environment{std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"),
                                        std::getenv("LANG")};
  return RunSweepCommand(arguments, environment, std::cout, std::cerr);
}
