#pragma once
// Runs the vandoly executable on the sample content as a separate program.
#include <stdio.h>
#include <sys/wait.h>

#include <string>

namespace vandoly::testing {

struct AppRun {
  int exitCode = -1;
  std::string output;
};

// Runs a shell command, stdout and stderr together.
inline AppRun runCommand(const std::string& command) {
  AppRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Runs the app with these arguments (and the environment prefix).
inline AppRun runApp(const std::string& arguments, const std::string& environment = "") {
  return runCommand(environment + " " + VANDOLY_APP + " --content " + VANDOLY_SOURCE_DIR "/content " + arguments);
}

}  // namespace vandoly::testing
