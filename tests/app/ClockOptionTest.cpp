/*
 * Feeds single `--clock` values through the real command-line parser and checks both outcomes of
 * its variant: options holding a UTC time, or an exit code. The parser's messages are dropped
 * here, as only the result matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>

#include "app/CommandLine.h"

namespace vandoly::app {
namespace {

std::variant<Options, int> parseClock(const char* value) {
  // The value is an argument of its own, so an empty string still reaches the parser as a present
  // but empty value.
  const char* args[] = {"vandoly", "--clock", value};
  std::ostringstream out, err;
  return parseCommandLine(3, args, out, err);
}

TEST(ClockOptionTest, ReadsAUtcTimeWithOrWithoutSecondsAndZone) {
  struct Case {
    const char* text;
    UtcTime expected;
  };
  const Case cases[] = {
      {"2026-10-25T09:30", {2026, 10, 25, 9, 30, 0}},
      {"2026-10-25T09:30:15Z", {2026, 10, 25, 9, 30, 15}},
      {"2024-02-29T23:59:59", {2024, 2, 29, 23, 59, 59}},
  };
  for (const Case& c : cases) {
    auto parsed = parseClock(c.text);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << c.text;
    const auto& clock = std::get<Options>(parsed).clock;
    // Asserted before the fields are read, because an empty clock must not be dereferenced.
    ASSERT_TRUE(clock) << c.text;
    EXPECT_EQ((std::array{clock->year, clock->month, clock->day, clock->hour, clock->minute, clock->second}),
              (std::array{c.expected.year, c.expected.month, c.expected.day, c.expected.hour, c.expected.minute,
                          c.expected.second}))
        << c.text;
  }
  auto none = parseCommandLine(1, std::array{"vandoly"}.data(), std::cout, std::cerr);
  EXPECT_FALSE(std::get<Options>(none).clock) << "without it the system's clock runs";
}

TEST(ClockOptionTest, AnythingButARealDateIsABadCommandLine) {
  // Shape and calendar are both tested: "2026-10-25T9:30" lacks a digit, "2026-04-31T00:00" is
  // well formed but names a day April does not have, and 1969 lies just before the Unix epoch.
  for (const char* text : {"", "2026-10-25", "2026-10-25 09:30", "2026-13-01T00:00", "2025-02-29T00:00",
                           "2026-04-31T00:00", "2026-10-25T24:00", "2026-10-25T09:60", "2026-10-25T09:30:61",
                           "26-10-25T09:30", "2026-10-25T09:30ZZ", "2026-10-25T9:30", "1969-12-31T23:59"}) {
    auto parsed = parseClock(text);
    ASSERT_TRUE(std::holds_alternative<int>(parsed)) << "[" << text << "]";
    EXPECT_EQ(std::get<int>(parsed), kBadCommandLine) << text;
  }
}

}  // namespace
}  // namespace vandoly::app
