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

namespace zemri::app {

namespace {

struct FieldRow {
    const char* label;
    const char* labelName;
    const char* fieldName;
    Text TForm1::*setting;
    bool time;  // a masked time field hh:mm:ss
};

// Top to bottom as the panel shows them.
const FieldRow kFieldRows[] = {
    {captions::kLabel2, "Label2", "MaskEdit1", &TForm1::MaskEdit1, true},
    {captions::kLabel10, "Label10", "MaskEdit2", &TForm1::MaskEdit2, true},
    {captions::kLabel6, "Label6", "Edit4", &TForm1::Edit4, false},
    {captions::kLabel8, "Label8", "Edit5", &TForm1::Edit5, false},
    {captions::kLabel4, "Label4", "Edit2", &TForm1::Edit2, false},
    {captions::kLabel9, "Label9", "Edit3", &TForm1::Edit3, false},
    {captions::kLabel1, "Label1", "Edit1", &TForm1::Edit1, false},
    {captions::kLabel3, "Label3", "Edit6", &TForm1::Edit6, false},
    {captions::kLabel7, "Label7", "Edit7", &TForm1::Edit7, false},
};

struct SwitchRow {
    const char* caption;
    const char* name;
    bool TForm1::*setting;
};

const SwitchRow kReportSwitches[] = {
    {captions::kCheckBox5, "CheckBox5", &TForm1::CheckBox5},
    {captions::kCheckBox2, "CheckBox2", &TForm1::CheckBox2},
    {captions::kCheckBox3, "CheckBox3", &TForm1::CheckBox3},
    {captions::kCheckBox4, "CheckBox4", &TForm1::CheckBox4},
    {captions::kCheckBox6, "CheckBox6", &TForm1::CheckBox6},
    {captions::kCheckBox7, "CheckBox7", &TForm1::CheckBox7},
};

}  // namespace

int FieldWidth(const QLineEdit& edit, const QString& widest) {
    // As the line edit itself works out the room its text needs: the text,
    // its margins and the style's frame.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QMargins margins = edit.textMargins();
    const QFontMetrics metrics(edit.font());
    const QSize text(metrics.horizontalAdvance(widest) + metrics.averageCharWidth() +
                         margins.left() + margins.right() + 4,
                     metrics.height());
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
    for (const FieldRow& r : kFieldRows) {
        auto* label = new QLabel(ToQString(r.label), this);
        label->setObjectName(QString::fromLatin1(r.labelName));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(r.fieldName));
        if (r.time) {
            // Two digits each, the first optional; "_" marks a position not
            // yet typed.
            edit->setInputMask(QStringLiteral("90:90:90;_"));
            edit->setFixedWidth(FieldWidth(*edit, QStringLiteral("00:00:00")));
        } else {
            edit->setFixedWidth(FieldWidth(*edit, QStringLiteral("0000000000")));
        }
        label->setBuddy(edit);
        const int row = rows->rowCount();
        rows->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        rows->addWidget(edit, row, 1, Qt::AlignRight | Qt::AlignVCenter);
        fields_.push_back({edit, r.setting});
        Text TForm1::*setting = r.setting;
        connect(edit, &QLineEdit::textChanged, this, [this, edit, setting, time = r.time] {
            form_.*setting = ToText(time ? edit->displayText() : edit->text());
        });
    }
    layout->addLayout(rows);

    auto* traceBox = new QGroupBox(this);
    auto* traceLayout = new QVBoxLayout(traceBox);
    traceLayout->setContentsMargins(6, 2, 6, 2);
    auto* trace = new QCheckBox(ToQString(captions::kCheckBox1), traceBox);
    trace->setObjectName(QStringLiteral("CheckBox1"));
    traceLayout->addWidget(trace, 0, Qt::AlignLeft);
    switches_.push_back({trace, &TForm1::CheckBox1});
    layout->addWidget(traceBox);

    auto* reportBox = new QGroupBox(ToQString(captions::kBoxReport), this);
    auto* reportLayout = new QVBoxLayout(reportBox);
    reportLayout->setContentsMargins(6, 2, 6, 4);
    reportLayout->setSpacing(2);
    for (const SwitchRow& s : kReportSwitches) {
        auto* box = new QCheckBox(ToQString(s.caption), reportBox);
        box->setObjectName(QString::fromLatin1(s.name));
        reportLayout->addWidget(box, 0, Qt::AlignLeft);
        switches_.push_back({box, s.setting});
    }
    layout->addWidget(reportBox);
    for (const Switch& s : switches_) {
        bool TForm1::*setting = s.setting;
        connect(s.box, &QCheckBox::toggled, this,
                [this, setting](bool on) { form_.*setting = on; });
    }

    layout->addStretch(1);
    auto* ok = new QPushButton(ToQString(captions::kOk), this);
    ok->setObjectName(QStringLiteral("Button2"));
    ok->setFixedWidth(60);
    connect(ok, &QPushButton::clicked, this, [onOk = std::move(onOk)] { onOk(); });
    layout->addWidget(ok, 0, Qt::AlignRight);

    ShowState();
}

void OptionsPanel::ShowState() {
    for (const Field& f : fields_) {
        const QString wanted = ToQString(form_.*f.setting);
        const QString shown =
            f.edit->inputMask().isEmpty() ? f.edit->text() : f.edit->displayText();
        if (wanted == shown) continue;  // leaves the operator's cursor alone
        const QSignalBlocker blocker(f.edit);
        f.edit->setText(wanted);
    }
    for (const Switch& s : switches_) {
        const QSignalBlocker blocker(s.box);
        s.box->setChecked(form_.*s.setting);
    }
}

}  // namespace zemri::app
