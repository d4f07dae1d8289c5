#include "app/qt_form_host.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "app/qt_text.h"

namespace zemri::app {

namespace {

std::optional<std::string> ChosenFile(const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    return QFile::encodeName(name).toStdString();
}

}  // namespace

void QtFormHost::SetWindow(QWidget* window, std::function<void()> refresh) {
    window_ = window;
    refresh_ = std::move(refresh);
}

std::optional<std::string> QtFormHost::OpenFileDialog() {
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ChosenFile(dialog.selectedFiles().constFirst());
}

std::optional<std::string> QtFormHost::SaveFileDialog(const Text& defaultExt) {
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(ToQString(defaultExt));
    // An existing file is replaced without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ChosenFile(dialog.selectedFiles().constFirst());
}

void QtFormHost::ShowMessage(const Text& title, const Text& text) {
    // The window shows what the action did before the message stops it.
    Refresh();
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok,
                    window_);
    box.exec();
}

void QtFormHost::ProcessMessages() {
    Refresh();
    QCoreApplication::processEvents();
}

}  // namespace zemri::app
