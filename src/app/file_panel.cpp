/*
 * Stacks three buttons in a raised frame, each passing its click to a callback given at
 * construction. The panel keeps no state and neither hides itself nor touches files; that is left
 * to the callbacks.
 */
#include "app/file_panel.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "form/captions.h"

namespace zemri::app {

namespace {

QPushButton* AddButton(QVBoxLayout* layout, const char* caption, const char* name,
                       std::function<void()> onClick, QWidget* parent) {
    auto* button = new QPushButton(ToQString(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // The callback moves into the connection, which ends with the panel as its context object. It
    // is called without a check, so it must not be empty.
    QObject::connect(button, &QPushButton::clicked, parent,
                     [onClick = std::move(onClick)] { onClick(); });
    layout->addWidget(button);
    return button;
}

}  // namespace

FilePanel::FilePanel(std::function<void()> onLoad, std::function<void()> onSave,
                     std::function<void()> onOk, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("Panel2"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    AddButton(layout, captions::kButtonLoad, "Button4", std::move(onLoad), this);
    AddButton(layout, captions::kButtonSave, "Button5", std::move(onSave), this);
    AddButton(layout, captions::kOk, "Button3", std::move(onOk), this);
}

}  // namespace zemri::app
