#pragma once
// The window tests' common frame: a TForm1 with a fake host, the window that
// draws it shown on the offscreen screen, and finding and clicking its widgets
// by their component names.
#include <QtTest>
#include <memory>

#include "app/main_window.h"
#include "form/form1.h"
#include "support/fake_host.h"

class WindowFixture : public QObject {
protected:
    std::unique_ptr<zemri::testing::FakeHost> host_;
    std::unique_ptr<zemri::TForm1> form_;
    std::unique_ptr<zemri::app::MainWindow> window_;

    // Builds the form and its window and shows it (a test's init).
    void OpenWindow() {
        host_ = std::make_unique<zemri::testing::FakeHost>();
        form_ = std::make_unique<zemri::TForm1>(*host_);
        window_ = std::make_unique<zemri::app::MainWindow>(*form_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Closes the window, then drops the form and the host (a test's cleanup).
    void CloseWindow() {
        window_.reset();
        form_.reset();
        host_.reset();
    }

    template <class Widget = QWidget>
    Widget* Find(const QString& name) const {
        auto* widget = window_->findChild<Widget*>(name);
        if (!widget) qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void Click(const QString& name) { Click(Find<QWidget>(name)); }
};
