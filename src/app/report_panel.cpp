/*
 * Builds a raised frame with a view of the caller's text list above an "Ok" button; a click only
 * runs the callback given, so hiding the panel and emptying the list are up to that callback.
 */
#include "app/report_panel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "app/text_list_view.h"
#include "form/captions.h"

namespace zemri::app {

ReportPanel::ReportPanel(TextList& reportView, std::function<void()> onOk, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("Panel3"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    view_ = new TextListView(reportView, QStringLiteral("Memo11"), this);
    // Stretch 1 against the button's 0 gives the view all the spare height.
    layout->addWidget(view_, 1);
    auto* ok = new QPushButton(ToQString(captions::kOk), this);
    ok->setObjectName(QStringLiteral("Button6"));
    ok->setFixedWidth(60);
    connect(ok, &QPushButton::clicked, this, [onOk = std::move(onOk)] { onOk(); });
    layout->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace zemri::app
