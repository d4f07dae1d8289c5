// The per-press figures fed by hand-made event sequences: each outcome, who
// set the actuator, the learning run, the shares so far and over the last 50
// presses, and a new start of the run.
#include <gtest/gtest.h>

#include <sstream>

#include "metrics/figures_csv.h"
#include "metrics/press_figures.h"

namespace zemri::metrics {
namespace {

using O = PressOutcome;

// The embryonic and active counts keep their PressSummary defaults, so a test that checks those
// columns sets them on the returned value.
PressSummary Press(O outcome, const char* actuator = "A_", int events = 0, bool learning = false) {
    PressSummary press;
    press.outcome = outcome;
    press.actuator = actuator;
    press.events = events;
    press.learningRun = learning;
    return press;
}

// Writes the rows through the real CSV writer, so one string comparison covers the header, the
// column order and the rounding of every share together.
std::string Csv(const PressFigures& figures) {
    std::ostringstream out;
    WriteFigures(figures.Rows(), out);
    return out.str();
}

// The shares have different divisors: coverage is covered presses over all presses, agreement is
// agreeing presses over covered ones, and hands off is presses where an active rule agreed and had
// set the actuator, over all presses.
TEST(PressFigures, OneRowPerPressWithTheSharesSoFar) {
    PressFigures f;
    PressSummary first = Press(O::Stored, "B_", 3);
    first.embryonic = 0;
    f.PressDone(first);
    PressSummary learned = Press(O::Stored, "A_", 5, true);
    learned.embryonic = 2;
    f.PressDone(learned);
    f.PressDone(Press(O::EmbryonicAgree, "A_", 6));
    f.PressDone(Press(O::EmbryonicContradict, "C_", 8));
    // Until this call the rows report the operator, which is the starting setter. The setter is
    // kept from press to press until the next ActuatorChanged, so it must be told before the press
    // it applies to.
    f.ActuatorChanged(ActuatorSetter::Rule);
    PressSummary handsOff = Press(O::ActiveAgree, "A_", 11);
    handsOff.embryonic = 1;
    handsOff.active = 1;
    f.PressDone(handsOff);
    f.PressDone(Press(O::ActiveContradict, "A_", 12));  // still set by the rule
    // Press 7 agrees with an active rule, but the operator set the actuator, so the hands-off
    // count stays at 1 and its share falls from 1/6 to 1/7.
    f.ActuatorChanged(ActuatorSetter::Operator);
    f.PressDone(Press(O::ActiveAgree, "B_", 14));

    // After press 6, presses 3 to 6 are covered, giving 4/6 = 0.6667, and 3 and 5 agree, giving
    // 2/4 = 0.5000. Press 6 was set by the rule yet contradicts it, so hands off stays at 1/6 =
    // 0.1667. With fewer than fifty presses the windowed shares equal the shares so far.
    EXPECT_EQ(Csv(f),
              "press,event,outcome,actuator,set_by,embryonic,active,learning_run,coverage,"
              "agreement,hands_off,coverage_50,agreement_50,hands_off_50\n"
              "1,3,stored,B_,operator,0,0,0,0.0000,,0.0000,0.0000,,0.0000\n"
              "2,5,stored,A_,operator,2,0,1,0.0000,,0.0000,0.0000,,0.0000\n"
              "3,6,embryonic-agree,A_,operator,0,0,0,0.3333,1.0000,0.0000,0.3333,1.0000,0.0000\n"
              "4,8,embryonic-contradict,C_,operator,0,0,0,0.5000,0.5000,0.0000,0.5000,0.5000,"
              "0.0000\n"
              "5,11,active-agree,A_,rule,1,1,0,0.6000,0.6667,0.2000,0.6000,0.6667,0.2000\n"
              "6,12,active-contradict,A_,rule,0,0,0,0.6667,0.5000,0.1667,0.6667,0.5000,0.1667\n"
              "7,14,active-agree,B_,operator,0,0,0,0.7143,0.6000,0.1429,0.7143,0.6000,0.1429\n");
}

TEST(PressFigures, TheWindowedSharesForgetPressesOlderThanFifty) {
    PressFigures f;
    for (int k = 0; k < 10; ++k) f.PressDone(Press(O::Stored));
    // Without this the fifty agreeing presses would count as set by the operator, and the
    // hands-off shares below would stay at zero.
    f.ActuatorChanged(ActuatorSetter::Rule);
    for (int k = 0; k < 50; ++k) f.PressDone(Press(O::ActiveAgree));

    const std::vector<PressRow>& rows = f.Rows();
    // Stops the test here on a wrong count, as the fixed indexes below would otherwise read past
    // the end.
    ASSERT_EQ(rows.size(), 60u);
    // Press 50: presses 1 to 50, of which 11 to 50 covered.
    EXPECT_EQ(rows[49].coverage50.Text(), "0.8000");
    // At press 50 the window still holds the whole run, so both shares are 40/50.
    EXPECT_EQ(rows[49].coverage.Text(), "0.8000");
    // Press 51: presses 2 to 51.
    EXPECT_EQ(rows[50].coverage50.Text(), "0.8200");
    // 41 of the 50 presses in the window are hands off: the window drops the stored press 1 and
    // takes in press 51.
    EXPECT_EQ(rows[50].handsOff50.Text(), "0.8200");
    // Press 60: presses 11 to 60, every one covered, agreed and hands off.
    EXPECT_EQ(rows[59].coverage50.Text(), "1.0000");
    EXPECT_EQ(rows[59].agreement50.Text(), "1.0000");
    EXPECT_EQ(rows[59].handsOff50.Text(), "1.0000");
    // The share so far still counts the ten stored presses: 50/60 = 0.8333.
    EXPECT_EQ(rows[59].coverage.Text(), "0.8333");
    EXPECT_EQ(rows[59].handsOff.Text(), "0.8333");
    // Stored presses are not in the divisor of agreement, so this is 50/50 and not 50/60.
    EXPECT_EQ(rows[59].agreement.Text(), "1.0000");
}

TEST(PressFigures, AgreementOverTheWindowIsNoneWhileNoPressThereIsCovered) {
    PressFigures f;
    f.PressDone(Press(O::EmbryonicAgree));
    // Exactly fifty stored presses are needed to push the agreeing one out of the window; after 49
    // it would still be there and agreement50 would read 1.0000.
    for (int k = 0; k < 50; ++k) f.PressDone(Press(O::Stored));
    // No covered press means a share of 0/0, written as empty text. Coverage over the same window
    // divides by 50 presses and so is a real zero.
    EXPECT_EQ(f.Rows().back().agreement50.Text(), "");
    EXPECT_EQ(f.Rows().back().agreement.Text(), "1.0000");
    EXPECT_EQ(f.Rows().back().coverage50.Text(), "0.0000");
}

TEST(PressFigures, ANewStartNumbersFromOneAndKeepsWhoSetTheActuator) {
    PressFigures f;
    f.ActuatorChanged(ActuatorSetter::Rule);
    f.PressDone(Press(O::ActiveAgree));
    f.PressDone(Press(O::ActiveAgree));
    // Taken after the two presses, so that a difference below can come only from RunReset.
    const unsigned generation = f.Generation();

    f.RunReset();
    EXPECT_TRUE(f.Rows().empty());
    // Only a change is required; the test leaves open how the number moves.
    EXPECT_NE(f.Generation(), generation);
    f.PressDone(Press(O::Stored, "C_", 1));

    ASSERT_EQ(f.Rows().size(), 1u);
    const PressRow& row = f.Rows()[0];
    EXPECT_EQ(row.press, 1);
    EXPECT_EQ(row.setBy, ActuatorSetter::Rule) << "clearing the screens leaves the plant";
    // Had the two covered presses from before the reset been kept, this would be 2/3 = 0.6667. The
    // window is checked below for the same reason.
    EXPECT_EQ(row.coverage.Text(), "0.0000");
    EXPECT_EQ(row.agreement.Text(), "");
    EXPECT_EQ(row.coverage50.Text(), "0.0000");
}

TEST(FiguresFile, ReadsBackWhatWasWritten) {
    PressFigures f;
    f.PressDone(Press(O::Stored, "B_", 2, true));
    f.ActuatorChanged(ActuatorSetter::Rule);
    f.PressDone(Press(O::ActiveAgree, "C_", 4));
    f.PressDone(Press(O::EmbryonicContradict, "A_", 9));
    const std::string written = Csv(f);

    std::istringstream in(written);
    const std::vector<PressRow> rows = ReadFigures(in, "m.csv");
    std::ostringstream again;
    WriteFigures(rows, again);
    // Comparing the text written again checks every column, including the empty agreement of the
    // first row, without naming each field.
    EXPECT_EQ(again.str(), written);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].learningRun);
    EXPECT_EQ(rows[1].setBy, ActuatorSetter::Rule);
    // The value read back is the rounded decimal in the file, not the exact 2/3, which
    // EXPECT_DOUBLE_EQ would tell apart from 0.6667.
    EXPECT_DOUBLE_EQ(rows[2].coverage.Value(), 0.6667);
}

TEST(FiguresFile, RefusesWhatIsNoFileOfFigures) {
    const std::string header = std::string(kFiguresHeader) + "\n";
    const std::string good = "1,1,stored,A_,operator,0,0,0,0.0000,,0.0000,0.0000,,0.0000\n";
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "m.csv: empty, not a file of per-press figures"},
        {"press,event\n" + good, "m.csv, line 1: not the header of per-press figures"},
        {header + good + "2,1,stored\n", "m.csv, line 3: 3 fields, 14 expected"},
        {header + "x,1,stored,A_,operator,0,0,0,0.0000,,0.0000,0.0000,,0.0000\n",
         "m.csv, line 2: a count that is not a number"},
        {header + "1,1,stored,A_,operator,0,0,2,0.0000,,0.0000,0.0000,,0.0000\n",
         "m.csv, line 2: a count that is not a number"},
        {header + "1,1,kept,A_,operator,0,0,0,0.0000,,0.0000,0.0000,,0.0000\n",
         "m.csv, line 2: unknown outcome kept"},
        {header + "1,1,stored,A_,nobody,0,0,0,0.0000,,0.0000,0.0000,,0.0000\n",
         "m.csv, line 2: unknown set_by nobody"},
        {header + "1,1,stored,A_,operator,0,0,0,1.5000,,0.0000,0.0000,,0.0000\n",
         "m.csv, line 2: a rate that is not a share: 1.5000"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        try {
            ReadFigures(in, "m.csv");
            // Reached only when ReadFigures returns without throwing, which means that the bad
            // text was taken as figures.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::exception& failure) {
            EXPECT_EQ(std::string(failure.what()), c.message);
        }
    }
    // Only the row ends in CR LF. A carriage return left on the line would become part of the last
    // field, "0.0000\r", which is no share.
    std::istringstream crlf(header +
                            "1,1,stored,A_,operator,0,0,0,0.0000,,0.0000,0.0000,,0.0000\r\n");
    EXPECT_EQ(ReadFigures(crlf, "m.csv").size(), 1u) << "CR LF line ends are read too";
}

}  // namespace
}  // namespace zemri::metrics
