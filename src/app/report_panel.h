#pragma once
// The report panel Panel3: the report view Memo11 and, at the bottom right, the
// "Ok" button that hides the panel and empties the view.
#include <QFrame>
#include <functional>

#include "text/text_list.h"

namespace zemri::app {

class TextListView;

class ReportPanel : public QFrame {
public:
    ReportPanel(TextList& reportView, std::function<void()> onOk, QWidget* parent);

    TextListView* View() const { return view_; }

private:
    TextListView* view_;
};

}  // namespace zemri::app
