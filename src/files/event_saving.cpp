// The save command of the file panel: the event sequence written as an event
// file, by way of the trace list.
#include "files/event_line.h"
#include "form/captions.h"
#include "form/form1.h"

namespace zemri {

namespace {

// Removes the lines from position count on when it goes out of scope, also
// when the write fails, so the trace list ends as it was.
class TrimOnExit {
public:
    TrimOnExit(TextList& list, int count) : list_(list), count_(count) {}
    TrimOnExit(const TrimOnExit&) = delete;
    TrimOnExit& operator=(const TrimOnExit&) = delete;
    ~TrimOnExit() {
        while (list_.Count() > count_) list_.Delete(list_.Count() - 1);
    }

private:
    TextList& list_;
    int count_;
};

}  // namespace

// The file holds the trace lines collected so far and then every event once,
// as group ";" value. The event lines are appended to the trace list only for
// the write and removed again after it, so a second save does not repeat the
// events of the first.
void TForm1::Button5Click() {
    SalvaEventos();
    Panel2Visible = false;
}

bool TForm1::SalvaEventos() {
    SaveDialog1DefaultExt = "csv";
    const std::optional<std::string> name =
        host_.SaveFileDialog({captions::kDialogSaveEvents, SaveDialog1DefaultExt});
    if (!name) return false;
    {
        const TrimOnExit restore(Memo10, Memo10.Count());
        const int events = ListBox1.Count();
        for (int i = 0; i < events; ++i) {
            const EventParts event = CutEventEntry(ListBox1.Get(i));
            Memo10.Add(event.group + ";" + event.value);
        }
        Memo10.SaveToFile(*name);
    }
    EventsUnsaved = false;
    return true;
}

}  // namespace zemri
