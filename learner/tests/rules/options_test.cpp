// The c4.5rules command line.
#include "c45rules/options.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zemri::learner::rules {
namespace {

TEST(Options, DefaultsAndValues) {
    Options d = parseOptions({});
    EXPECT_EQ(d.stem, "DF");
    EXPECT_FALSE(d.testUnseen);
    EXPECT_EQ(d.cf, 25);
    // The default is negative, and the test below shows that -F refuses -1, so an absent option
    // can be told from that input.
    EXPECT_LT(d.significance, 0);
    EXPECT_EQ(d.redundancy, 1.0);
    EXPECT_FALSE(d.annealing);
    EXPECT_TRUE(parseOptions({"-a"}).annealing);

    // The value of -F is joined to its letter here while the others stand as separate words, so
    // both spellings are covered.
    Options o = parseOptions({"-f", "quarto", "-u", "-c", "10", "-F20", "-r", "0.5", "-v", "2"});
    EXPECT_EQ(o.stem, "quarto");
    EXPECT_TRUE(o.testUnseen);
    EXPECT_EQ(o.cf, 10);
    EXPECT_EQ(o.significance, 20);
    EXPECT_EQ(o.redundancy, 0.5);
    EXPECT_EQ(o.verbosity, 2);
}

TEST(Options, BadArgumentsAreRefused) {
    // The rows cover an unknown letter, missing or empty values, numbers out of range or with
    // trailing text, a bare word and flags run together. NaN needs a row because it compares false
    // with everything and slips past a plain "<= 0" check.
    const std::vector<std::vector<std::string>> bad = {
        {"-x"},       {"-f"},      {"-c", "abc"}, {"-c", "0"}, {"-c", "101"},
        {"-F", "-1"}, {"-r", "0"}, {"-r", "nan"}, {"quarto"},  {"-uu"},
        {"-c", "5x"}, {"-f", ""},  {"-ab"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args.front());
        EXPECT_THROW(parseOptions(args), std::invalid_argument);
    }
}

}  // namespace
}  // namespace zemri::learner::rules
