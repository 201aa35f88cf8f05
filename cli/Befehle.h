/*
 * Entry points of brenvik-cli's subcommands, all with one signature: the command's argument
 * strings plus an input, an output and an error stream.
 */
#pragma once
// Subcommands of brenvik-cli; each returns the process exit code.

#include <iosfwd>
#include <string>
#include <vector>

namespace brenvik::cli {

int lstBefehl(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);
int lohnBefehl(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err);
int steuerklassenBefehl(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                        std::ostream& err);

int miniJobBefehl(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err);
// kugBefehl reads nothing from its input stream and works from the arguments alone.
int kugBefehl(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

} // namespace brenvik::cli
