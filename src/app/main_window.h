#pragma once
// The Qt window that draws a TForm1: the plant panel, every list, the five
// tabs, the popup menu, the three panels and the status line. It holds none
// of the system's logic. An operator action runs in three steps: what the
// operator typed goes into the form, the form runs the action, and the window
// shows what the action changed. Closing the window with clicks that were
// never saved asks first whether to save them.
#include <QMainWindow>
#include <functional>
#include <vector>

#include "form/form1.h"
#include "metrics/press_figures.h"
#include "metrics/rule_table.h"

class QLabel;
class QMenu;

namespace zemri::app {

class ActuatorBox;
class EventListView;
class EvolutionTab;
class FilePanel;
class FirstTab;
class FirstTabPage;
class OptionsPanel;
class PageControl;
class ReportPanel;
class SensorBox;
class TextListView;

class MainWindow : public QMainWindow {
public:
    // The window's size at start, where the first tab's regions stand at
    // their own positions.
    static constexpr QSize kDefaultSize{955, 703};

    explicit MainWindow(TForm1& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    // One operator action. While one runs (the window repaints during a long
    // one), the window takes no click and no key: they are neither acted on
    // nor kept for later, and actions run one at a time, each to its end.
    void RunAction(const std::function<void()>& action);
    // How a running action is told to stop (a replay cancelled, an outside
    // program stopped) when the window is closed meanwhile; the window then
    // closes once the action has ended.
    void SetStopRequest(std::function<void()> stop) { stopRequest_ = std::move(stop); }
    bool Busy() const { return busy_; }
    // Shows the form's state: plant selection, pictures, panels, settings,
    // status line and what changed in each list.
    void RefreshFromForm();

    // Starts the window on its screen: large enough that the first tab shows
    // every region without scrolling (a larger font may need more than the
    // default size), yet never larger than the screen's free area, where the
    // first tab scrolls.
    void FitOnScreen();

    PageControl* Pages() const { return pages_; }
    FirstTab* FirstTabArea() const { return firstTab_; }
    EventListView* EventSequence() const { return listBox1_; }
    // The view of the list with this component name ("Memo1" to "Memo11").
    TextListView* View(const QString& componentName) const;
    QMenu* PopupMenu() const { return popupMenu_; }
    EvolutionTab* Evolution() const { return evolution_; }
    const metrics::PressFigures& Figures() const { return figures_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // While an action runs: drops the operator's input to this window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFirstTab(FirstTabPage* tab);
    void BuildShortcuts();
    void BuildLogTab(QWidget* tab, TextList& list, const char* name);
    void BuildFilesTab(QWidget* tab);
    void BuildDiscardedTab(QWidget* tab);
    QWidget* BuildEvolutionTab();
    void RefreshEvolution();
    // Shows the rule's line selected in its list on the first tab.
    void ShowRuleLine(const metrics::RuleRow& rule);
    void BuildPopupMenu();
    TextListView* AddView(TextList& list, const char* name, const QColor& background,
                          QWidget* parent);
    void TakeOperatorInput();
    // A popup command or a button: the form's reaction as one action.
    void RunCommand(void (TForm1::*reaction)());

    TForm1& form_;
    bool busy_ = false;
    // The run as the tab "Evolução" shows it, told by the form.
    metrics::PressFigures figures_;
    metrics::RuleTable rules_;
    bool closeWhenIdle_ = false;
    std::function<void()> stopRequest_;

    PageControl* pages_ = nullptr;
    FirstTab* firstTab_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    ActuatorBox* actuator_ = nullptr;
    SensorBox* sensors_ = nullptr;
    EventListView* listBox1_ = nullptr;
    std::vector<TextListView*> views_;
    OptionsPanel* options_ = nullptr;
    FilePanel* files_ = nullptr;
    ReportPanel* report_ = nullptr;
    QLabel* status_ = nullptr;
    EvolutionTab* evolution_ = nullptr;
};

}  // namespace zemri::app
