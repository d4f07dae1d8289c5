/*
 * Puts up the modal dialogs a form asks for and keeps the window alive during long actions. File
 * dialogs, messages and the closing question first call the refresh callback, then block in
 * exec(). During a replay or an outside program the caller polls ReplayGoesOn or ProgramWaiting,
 * and false tells it to stop. Both repaint through RepaintNow, whose event pass lets button clicks
 * and RequestStop come in, so they read the flags again afterwards. A stop request lasts until
 * ActionEnded, which must follow an action.
 */
#include "app/qt_form_host.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "app/program_running_dialog.h"
#include "app/qt_text.h"
#include "app/replay_progress_dialog.h"

namespace zemri::app {

namespace {

// Todos os arquivos (*)
const char* const kEveryFile = "Todos os arquivos (*)";

}  // namespace

// The window is held by a QPointer: once it is destroyed the pointer reads null and later dialogs
// simply have no parent. An empty refresh is allowed and makes Refresh do nothing.
void QtFormHost::SetWindow(QWidget* window, std::function<void()> refresh) {
    window_ = window;
    refresh_ = std::move(refresh);
}

std::optional<std::string> QtFormHost::Run(QFileDialog& dialog, const FileDialogRequest& request) {
    // The window shows what the action did so far (a panel just hidden)
    // behind the dialog.
    Refresh();
    // Qt's own dialog, so that it speaks the window's language everywhere.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(ToQString(request.title));
    QStringList filters;
    // For the extension "txt" the list is "Arquivos .txt (*.txt)" and then every file; without an
    // extension only the latter remains.
    if (!request.defaultExt.empty()) {
        const QString ext = ToQString(request.defaultExt);
        filters << QStringLiteral("Arquivos .%1 (*.%1)").arg(ext);
    }
    filters << QString::fromLatin1(kEveryFile);
    dialog.setNameFilters(filters);
    if (!lastFolder_.isEmpty()) dialog.setDirectory(lastFolder_);
    // A cancelled dialog returns here, before lastFolder_ is touched, so only an accepted choice
    // moves the folder.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString name = dialog.selectedFiles().constFirst();
    if (name.isEmpty()) return std::nullopt;
    lastFolder_ = QFileInfo(name).absolutePath();
    // The result is in the byte encoding Qt uses for file names, not the Windows-1252 of Text, so
    // it must not go through ToQString.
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
    // A name typed without a suffix gets this one: "run" with "txt" comes back as "run.txt".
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
    QMessageBox box(QMessageBox::Question, ToQString(title), ToQString(text), QMessageBox::NoButton,
                    window_);
    QPushButton* save = box.addButton(QStringLiteral("&Salvar"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("&Descartar"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Cancelar"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("Save"));
    discard->setObjectName(QStringLiteral("Discard"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    box.setDefaultButton(save);
    // Escape and the box's close button then count as Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return CloseAnswer::Save;
    if (box.clickedButton() == discard) return CloseAnswer::Discard;
    return CloseAnswer::Cancel;
}

// Both are defined here, where the two dialog classes are complete: the unique_ptr members need
// that to delete them, and the header only declares the classes.
QtFormHost::QtFormHost() = default;
QtFormHost::~QtFormHost() = default;

void QtFormHost::ProcessMessages() {
    // A new outside program starts: the last one's dialog goes.
    programDialog_.reset();
    RepaintNow();
}

void QtFormHost::RepaintNow() {
    Refresh();
    QCoreApplication::processEvents();
    // Started after the events are handled, so the pause is counted from the end of the pass and
    // slow handlers do not eat into it.
    sinceRepaint_.start();
}

void QtFormHost::RepaintWhenDue() {
    // The timer is invalid until the first repaint, so the first call repaints at once; after that
    // 49 ms is too early and 50 ms is due.
    if (!sinceRepaint_.isValid() || sinceRepaint_.elapsed() >= kRepaintMilliseconds) RepaintNow();
}

bool QtFormHost::ProgramWaiting(const Text& program, double elapsedSeconds) {
    if (stopRequested_) return false;
    if (elapsedSeconds >= kProgramDialogSeconds) {
        // Created once and reused by later polls, which only update it; ProcessMessages or
        // ActionEnded removes it.
        if (!programDialog_) programDialog_ = std::make_unique<ProgramRunningDialog>(window_);
        programDialog_->Show(program, elapsedSeconds);
    }
    RepaintWhenDue();
    // Asked again because the repaint may just have handled a click. When the repaint was not due,
    // a waiting click is seen by a later poll.
    return !stopRequested_ && !(programDialog_ && programDialog_->Pressed());
}

bool QtFormHost::ReplayGoesOn(const ReplayProgress& progress) {
    if (stopRequested_ || (replayDialog_ && replayDialog_->Pressed())) return false;
    // With 4999 events the replay goes on with no dialog and no repaint from here; with 5000 it
    // gets both. A stop request has already been honoured above in either case.
    if (progress.eventsTotal < kReplayDialogEvents) return true;
    // The dialog has its own clock: the window may also have been repainted
    // before each outside program.
    if (replayDialog_ && sinceProgress_.elapsed() < kRepaintMilliseconds) return true;
    if (!replayDialog_) replayDialog_ = std::make_unique<ReplayProgressDialog>(window_);
    // Restarted before the dialog is updated and the window repainted, so their time counts
    // towards the 50 ms.
    sinceProgress_.start();
    replayDialog_->Show(progress);
    RepaintNow();
    return !stopRequested_ && !replayDialog_->Pressed();
}

void QtFormHost::ActionEnded() {
    replayDialog_.reset();
    programDialog_.reset();
    // Left set, it would make the first poll of the next action answer false.
    stopRequested_ = false;
}

bool InstallDialogTranslation() {
    // The application owns the translator, since installing it does not pass ownership and it must
    // live as long as it is in use. The application object must therefore exist before this call.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pt_BR"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace zemri::app
