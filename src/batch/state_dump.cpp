/*
 * Writes the form's lists and then a summary of its counters, selection and visibility flags into
 * one folder. The summary is built as a TextList of "name=value" lines, so it is saved by the same
 * SaveToFile as the views. A failure part of the way leaves the files already written in place.
 */
#include "batch/state_dump.h"

#include <filesystem>
#include <system_error>

#include "text/platform_error.h"

namespace zemri::batch {

namespace {

// The first visible picture wins, and Image3 is the answer when neither of the others is visible,
// without its own flag being asked.
const char* ShownPicture(const TForm1& form) {
    if (form.Image1Visible) return "Image1";
    if (form.Image2Visible) return "Image2";
    return "Image3";
}

}  // namespace

void WriteStateDump(const TForm1& form, const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // create_directories returns false for a folder that already exists, so its result is no sign
    // of failure; the error code and the state on disk decide.
    if (error || !std::filesystem::is_directory(dir))
        throw PlatformError("Cannot create folder " + dir);
    const std::filesystem::path folder(dir);
    const auto file = [&folder](const char* component) {
        return (folder / (std::string(component) + ".txt")).string();
    };

    form.ListBox1.SaveToFile(file("ListBox1"));
    const std::pair<const char*, const TextList*> views[] = {
        {"Memo1", &form.Memo1},   {"Memo2", &form.Memo2},   {"Memo3", &form.Memo3},
        {"Memo4", &form.Memo4},   {"Memo5", &form.Memo5},   {"Memo6", &form.Memo6},
        {"Memo7", &form.Memo7},   {"Memo8", &form.Memo8},   {"Memo9", &form.Memo9},
        {"Memo10", &form.Memo10}, {"Memo11", &form.Memo11},
    };
    for (const auto& [name, view] : views) view->SaveToFile(file(name));

    TextList state;
    state.Add("EmbryonicCreated=" + IntToText(form.EmbryonicCreated));
    state.Add("EmbryonicDiscarded=" + IntToText(form.EmbryonicDiscarded));
    state.Add("ActiveCreated=" + IntToText(form.ActiveCreated));
    state.Add("ActiveDiscarded=" + IntToText(form.ActiveDiscarded));
    state.Add("StatusBar1=" + form.StatusBar1);
    for (int g = 0; g < form.plant.GroupCount(); ++g)
        state.Add(form.plant.Group(g).caption + "=" + form.SelectedValue(g));
    // The std::string is needed because two plain character pointers cannot be joined with +.
    state.Add(std::string("Picture=") + ShownPicture(form));
    state.Add(std::string("Panel1=") + (form.Panel1Visible ? "1" : "0"));
    state.Add(std::string("Panel2=") + (form.Panel2Visible ? "1" : "0"));
    state.Add(std::string("Panel3=") + (form.Panel3Visible ? "1" : "0"));
    state.SaveToFile(file("state"));
}

}  // namespace zemri::batch
