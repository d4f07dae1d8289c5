#pragma once
// A TForm1 at its start state with a fake host, and shorthands for clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/form1.h"
#include "support/fake_host.h"

namespace zemri::testing {

class FormTest : public ::testing::Test {
protected:
    FakeHost host;
    TForm1 form{host};

    // An operator click on the value captioned value of the group captioned group.
    void Click(const std::string& group, const std::string& value) {
        const int g = form.plant.FindGroup(group);
        ASSERT_GE(g, 0) << group;
        const int v = form.plant.FindValue(g, value);
        ASSERT_GE(v, 0) << value;
        form.RunOperatorAction([&] { form.SelectValue(g, v); });
    }
    // Selects without running any reaction, to set up a plant situation.
    void Set(const std::string& group, const std::string& value) {
        const int g = form.plant.FindGroup(group);
        form.plant.Select(g, form.plant.FindValue(g, value));
    }
    static std::vector<std::string> Lines(const TextList& list) { return list.Lines(); }
};

}  // namespace zemri::testing
