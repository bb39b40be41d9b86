/*
 * Calls the command-line parser in-process with string streams in place of the terminal, so that
 * its result, its normal output and its error output can be checked separately. Accepted flags
 * give options, while help and malformed input give an exit code; help writes only to the output
 * stream, errors only to the error stream.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace vandoly::app {
namespace {

struct Parsed {
  std::variant<Options, int> result;
  std::string out;
  std::string err;
};

Parsed parse(std::vector<const char*> args) {
  // The program name takes slot 0 as in a real argv, so an empty list still gives a count of 1.
  args.insert(args.begin(), "vandoly");
  std::ostringstream out;
  std::ostringstream err;
  auto result = parseCommandLine(static_cast<int>(args.size()), args.data(), out, err);
  return {std::move(result), out.str(), err.str()};
}

TEST(CommandLineTest, ReadsEveryFlag) {
  Parsed p = parse({"--content", "c", "--data", "d", "--scene", "Game", "--frames", "010", "--remote-config", "r.json",
                    "--input", "play.txt"});
  // Asserted first, since `std::get` throws when the variant holds the exit code instead.
  ASSERT_TRUE(std::holds_alternative<Options>(p.result)) << p.err;
  const Options& o = std::get<Options>(p.result);
  EXPECT_EQ(o.content, "c");
  EXPECT_EQ(o.data, "d");
  EXPECT_EQ(o.scene, "Game");
  EXPECT_EQ(o.frames, 10);  // decimal, not octal
  EXPECT_EQ(o.remoteConfig, "r.json");
  EXPECT_EQ(o.input, "play.txt");
  EXPECT_FALSE(o.seconds);
  EXPECT_FALSE(std::get<Options>(parse({}).result).input) << "without a script the game waits for a finger";

  // Also covers the `--flag=value` spelling. 2.5 is exact in binary, so plain equality is sound,
  // and the frame count stays at 120 when only seconds are given.
  Parsed s = parse({"--seconds=2.5"});
  ASSERT_TRUE(std::holds_alternative<Options>(s.result)) << s.err;
  EXPECT_EQ(std::get<Options>(s.result).seconds, 2.5f);
  EXPECT_EQ(std::get<Options>(s.result).frames, 120);
}

TEST(CommandLineTest, MalformedCommandLinesExitTwoWithTheUsageOnStderr) {
  // Besides bad syntax, the list holds numbers that are well formed but out of range:
  // 99999999999999999999 does not fit in 64 bits, and 100000001 does fit but must be refused too.
  // `--frames 5 --seconds 1` has two good values that exclude each other.
  const std::vector<std::vector<const char*>> cases = {
      {"--frames", ""},        {"--seconds", ""},      {"--frames="},          {"--frames", "abc"},
      {"--frames", "12x"},     {"--frames", "-1"},     {"--frames", "0x10"},   {"--frames", "100000001"},
      {"--frames", "99999999999999999999"},            {"--seconds", "nan"},   {"--seconds", "inf"},
      {"--seconds", "-0.5"},   {"--seconds", "2e6"},   {"--frames", "5", "--seconds", "1"},
      {"--frames"},            {"--bogus", "1"},       {"stray"},
  };
  for (const auto& args : cases) {
    Parsed p = parse(args);
    std::string shown;
    // Brackets make an empty argument visible in a failure message, as in " [--frames] []".
    for (const char* a : args) shown += std::string(" [") + a + "]";
    ASSERT_TRUE(std::holds_alternative<int>(p.result)) << shown;
    EXPECT_EQ(std::get<int>(p.result), kBadCommandLine) << shown;
    // A fragment of the usage text stands for the whole, so rewording the rest does not break the
    // test.
    EXPECT_NE(p.err.find("--frames N"), std::string::npos) << shown << "\n" << p.err;
    EXPECT_TRUE(p.out.empty()) << shown;
  }
}

TEST(CommandLineTest, HelpPrintsTheUsageAndExitsZero) {
  Parsed p = parse({"--help"});
  ASSERT_TRUE(std::holds_alternative<int>(p.result));
  EXPECT_EQ(std::get<int>(p.result), 0);
  EXPECT_NE(p.out.find("--remote-config FILE"), std::string::npos) << p.out;
  EXPECT_TRUE(p.err.empty());
}

}  // namespace
}  // namespace vandoly::app
