// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GUITESTBASE_H
#define GUITESTBASE_H

#include "mainwindow.h"
#include "modalsupport.h"
#include "presetconfdlg.h"
#include "testsupport.h"

#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// The fixture of every GUI suite: each test gets a fresh configuration root
// (presets and history), a watchdog for modal windows and, as the suite
// asks, a fresh main window. The helpers find the window's widgets by name
// and do what a user does, so that a test reads as the user's story.
//
// Qt Test runs a suite's private slots as its tests, so the fixture's own
// slots are protected; a suite that extends one calls the fixture's first
// (init, initTestCase) or last (cleanup, cleanupTestCase).
class GuiTestBase : public QObject
{
    Q_OBJECT

public:
    enum class Window {
        None, // made by the test, when it has written its files
        Hidden, // built but never shown, for its menus, labels and dialogs
        Shown, // shown and exposed, with its layout done, as a user meets it
    };

protected:
    explicit GuiTestBase(Window atStart = Window::Shown);

protected slots:
    virtual void initTestCase();
    virtual void cleanupTestCase();
    virtual void init();
    virtual void cleanup();

protected:
    // A new main window in place of the old one, as after a new start of the
    // program: it reads the preset file afresh.
    void newWindow(Window how = Window::Shown);
    // A folder of the test's own beside the configuration root.
    QTemporaryDir &scratch();

    template<class T> T *widget(const QString &name) const
    {
        T *found = window ? window->findChild<T *>(name) : nullptr;
        if (!found)
            qFatal("The window has no %s named %s", T::staticMetaObject.className(), qPrintable(name));
        return found;
    }
    template<class T> T *widget(const char *name) const
    {
        return widget<T>(QLatin1String(name));
    }
    QPushButton *button(const char *name) const;
    QAction *action(const char *name) const;
    QMenu *presetMenu() const;
    QLabel *taskLabel(int row) const;
    QLineEdit *answerEdit(int row) const;
    QLabel *resultLabel(int row) const;
    QString label(const char *name) const;
    QStringList taskTexts() const;
    QStringList answerTexts() const;
    QStringList resultTexts() const;
    // The value that a row's task stands for, and its right answer, under
    // the drill settings in force.
    int taskValue(int row) const;
    QList<int> taskValues() const;
    QString rightAnswer(int row) const;
    bool isRunning() const;
    bool isIdle() const;

    void clickStart();
    void clickStop();
    void check();
    void answerRow(int row, const QString &text);
    void choosePreset(const QString &name);
    void chooseLanguage(const QString &code);
    // What the window does on a language change of its own.
    void retranslate();
    // What the toolkit does after a catalog is installed or removed: the
    // application passes the change on to every window.
    static void deliverLanguageChange();
    void activate();
    // Opens the preset dialog from the Preset menu, building a window (not
    // shown) where the test has none yet, acts in it and waits until it is gone.
    void inPresetDialog(const std::function<void(PresetConfDlg *)> &act);

    std::unique_ptr<ConfigRoot> root;
    std::unique_ptr<MainWindow> window;

private:
    const Window atStart;
    std::unique_ptr<QuietOffscreen> quiet;
    std::unique_ptr<ModalWatchdog> watchdog;
    std::unique_ptr<QTemporaryDir> scratchDir;
};

// Where the program's texts come from while a suite runs.
enum class SuiteLocale {
    SourceTexts, // the C locale: the program shows the texts of its code
    AsStarted, // the locale the suite was started with, as CTest sets it
};

// The main() of a GUI suite: QTEST_MAIN's, in the locale given, with a
// runtime folder where a root shell without a desktop session has none.
template<class Suite> int runGuiSuite(int argc, char **argv, SuiteLocale locale)
{
    if (locale == SuiteLocale::SourceTexts)
        qputenv("LC_ALL", "C");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Suite suite;
    return QTest::qExec(&suite, argc, argv);
}

#define GUI_TEST_MAIN_IN(Suite, locale)                                                                                \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return runGuiSuite<Suite>(argc, argv, locale);                                                                 \
    }
#define GUI_TEST_MAIN(Suite) GUI_TEST_MAIN_IN(Suite, SuiteLocale::SourceTexts)

#endif // GUITESTBASE_H
