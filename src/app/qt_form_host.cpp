#include "app/qt_form_host.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "app/qt_text.h"

namespace zemri::app {

namespace {

// Todos os arquivos (*)
const char* const kEveryFile = "Todos os arquivos (*)";

}  // namespace

void QtFormHost::SetWindow(QWidget* window, std::function<void()> refresh) {
    window_ = window;
    refresh_ = std::move(refresh);
}

std::optional<std::string> QtFormHost::Run(QFileDialog& dialog,
                                           const FileDialogRequest& request) {
    // The window shows what the action did so far (a panel just hidden)
    // behind the dialog.
    Refresh();
    // Qt's own dialog, so that it speaks the window's language everywhere.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(ToQString(request.title));
    QStringList filters;
    if (!request.defaultExt.empty()) {
        const QString ext = ToQString(request.defaultExt);
        filters << QStringLiteral("Arquivos .%1 (*.%1)").arg(ext);
    }
    filters << QString::fromLatin1(kEveryFile);
    dialog.setNameFilters(filters);
    if (!lastFolder_.isEmpty()) dialog.setDirectory(lastFolder_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString name = dialog.selectedFiles().constFirst();
    if (name.isEmpty()) return std::nullopt;
    lastFolder_ = QFileInfo(name).absolutePath();
    return QFile::encodeName(name).toStdString();
}

std::optional<std::string> QtFormHost::OpenFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog, request);
}

std::optional<std::string> QtFormHost::SaveFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(ToQString(request.defaultExt));
    // An existing file is replaced without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return Run(dialog, request);
}

void QtFormHost::ShowMessage(const Text& title, const Text& text) {
    // The window shows what the action did before the message stops it.
    Refresh();
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok,
                    window_);
    box.exec();
}

CloseAnswer QtFormHost::AskBeforeClose(const Text& title, const Text& text) {
    Refresh();
    QMessageBox box(QMessageBox::Question, ToQString(title), ToQString(text),
                    QMessageBox::NoButton, window_);
    QPushButton* save = box.addButton(QStringLiteral("&Salvar"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("&Descartar"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Cancelar"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("Save"));
    discard->setObjectName(QStringLiteral("Discard"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return CloseAnswer::Save;
    if (box.clickedButton() == discard) return CloseAnswer::Discard;
    return CloseAnswer::Cancel;
}

void QtFormHost::ProcessMessages() {
    Refresh();
    QCoreApplication::processEvents();
}

bool InstallDialogTranslation() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pt_BR"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace zemri::app
