/*
 * Builds the settings controls and keeps them in step with form_.settings in both directions. The
 * constructor makes one control per table entry and stores it with a pointer to its Settings
 * member. An edit goes into that member at once through textChanged or toggled, while ShowState
 * copies the members into the controls with signals blocked, so that showing a value never writes
 * one. The "Ok" button only runs its callback, as the settings are already stored by then.
 */
#include "app/options_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "form/captions.h"
#include "settings/setting_table.h"

namespace zemri::app {

int FieldWidth(const QLineEdit& edit, const QString& widest) {
    // As the line edit itself works out the room its text needs: the text,
    // its margins and the style's frame.
    QStyleOptionFrame option;
    // initFrom copies state, palette and font metrics but no frame width; left at zero, lineWidth
    // would make the style reckon without a frame.
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QMargins margins = edit.textMargins();
    const QFontMetrics metrics(edit.font());
    const QSize text(metrics.horizontalAdvance(widest) + metrics.averageCharWidth() +
                         margins.left() + margins.right() + 4,
                     metrics.height());
    // The width fits the font the edit has at this call; after a font change it has to be worked
    // out again.
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &edit).width();
}

OptionsPanel::OptionsPanel(TForm1& form, std::function<void()> onOk, QWidget* parent)
    : QFrame(parent), form_(form) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(4);

    // One row per setting: the label on one line, the field at the right,
    // wide enough for ten digits (a time field for its eight characters).
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(3);
    rows->setColumnStretch(0, 1);
    for (const SettingField& r : SettingFields()) {
        auto* label = new QLabel(ToQString(r.label), this);
        label->setObjectName(QString::fromLatin1(r.labelComponent));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(r.component));
        if (r.time) {
            // Two digits each, the first optional; "_" marks a position not
            // yet typed.
            edit->setInputMask(QStringLiteral("90:90:90;_"));
            edit->setFixedWidth(FieldWidth(*edit, QStringLiteral("00:00:00")));
        } else {
            edit->setFixedWidth(FieldWidth(*edit, QStringLiteral("0000000000")));
        }
        label->setBuddy(edit);
        // An empty grid already counts one row, so the first setting lands in row 1, the next in
        // row 2; row 0 stays empty.
        const int row = rows->rowCount();
        rows->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        rows->addWidget(edit, row, 1, Qt::AlignRight | Qt::AlignVCenter);
        fields_.push_back({edit, r.field});
        Text Settings::*setting = r.field;
        // Connected after the mask is set, so that the blanks the mask puts into the field do not
        // overwrite the setting. A time field stores its displayed text, blanks included: with
        // only 12 typed, the setting becomes "12:__:__", where text() would drop the underscores.
        connect(edit, &QLineEdit::textChanged, this, [this, edit, setting, time = r.time] {
            form_.settings.*setting = ToText(time ? edit->displayText() : edit->text());
        });
    }
    layout->addLayout(rows);

    auto* traceBox = new QGroupBox(this);
    auto* traceLayout = new QVBoxLayout(traceBox);
    traceLayout->setContentsMargins(6, 2, 6, 2);
    const SettingSwitch& traceSwitch = TraceSwitch();
    auto* trace = new QCheckBox(ToQString(traceSwitch.caption), traceBox);
    trace->setObjectName(QString::fromLatin1(traceSwitch.component));
    traceLayout->addWidget(trace, 0, Qt::AlignLeft);
    switches_.push_back({trace, traceSwitch.field});
    layout->addWidget(traceBox);

    auto* reportBox = new QGroupBox(ToQString(captions::kBoxReport), this);
    auto* reportLayout = new QVBoxLayout(reportBox);
    reportLayout->setContentsMargins(6, 2, 6, 4);
    reportLayout->setSpacing(2);
    for (const SettingSwitch& s : ReportSwitches()) {
        auto* box = new QCheckBox(ToQString(s.caption), reportBox);
        box->setObjectName(QString::fromLatin1(s.component));
        reportLayout->addWidget(box, 0, Qt::AlignLeft);
        switches_.push_back({box, s.field});
    }
    layout->addWidget(reportBox);
    // One loop connects the trace switch and the report switches, so a new check box only has to
    // be in switches_ before this point.
    for (const Switch& s : switches_) {
        bool Settings::*setting = s.setting;
        connect(s.box, &QCheckBox::toggled, this,
                [this, setting](bool on) { form_.settings.*setting = on; });
    }

    layout->addStretch(1);
    auto* ok = new QPushButton(ToQString(captions::kOk), this);
    ok->setObjectName(QStringLiteral("Button2"));
    ok->setFixedWidth(60);
    // The callback is moved into the connection and must not be empty: calling an empty
    // std::function throws.
    connect(ok, &QPushButton::clicked, this, [onOk = std::move(onOk)] { onOk(); });
    layout->addWidget(ok, 0, Qt::AlignRight);

    ShowState();
}

// Compares each field in the same form in which an edit stores it: displayed text with a mask,
// plain text without.
void OptionsPanel::ShowState() {
    for (const Field& f : fields_) {
        const QString wanted = ToQString(form_.settings.*f.setting);
        const QString shown =
            f.edit->inputMask().isEmpty() ? f.edit->text() : f.edit->displayText();
        if (wanted == shown) continue;  // leaves the operator's cursor alone
        // Without the blocker, setText would write the masked text back. An empty time setting
        // differs from the shown "__:__:__", so setText runs, yet the setting stays empty until
        // the operator edits the field.
        const QSignalBlocker blocker(f.edit);
        f.edit->setText(wanted);
    }
    for (const Switch& s : switches_) {
        const QSignalBlocker blocker(s.box);
        s.box->setChecked(form_.settings.*s.setting);
    }
}

}  // namespace zemri::app
