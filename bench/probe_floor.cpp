// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the least program that shows Radixia's
// window, with the same widgets, texts, fonts and menus and one layout pass,
// but no icon, no catalogs and no preset file. What Radixia costs beyond it at
// start-up is the cost of its features.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The grid installs itself as the layout of the group box, which thereby becomes the parent of
// every label added, so nothing here needs deleting.
void addSummary(QGroupBox *settings)
{
    auto *grid = new QGridLayout(settings);
    grid->addWidget(new QLabel(QStringLiteral("Bases (source/destination): <b>2 / 10</b>")), 0, 0, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Numbers range (min/max): <b>0 / 255</b>")), 1, 0, Qt::AlignLeft);
    // Empty labels still occupy cells, so the layout pass has a second column to measure although
    // it shows no text.
    grid->addWidget(new QLabel, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel, 1, 1, Qt::AlignLeft);
}

// Fills ten rows with task, answer and result in columns 0 to 2, and puts the round's labels and
// buttons in column 3. Returns the Start button because the caller can focus it only after the
// panel is in the window.
QPushButton *addTestPanel(QGroupBox *test, const QFont &windowFont)
{
    QFont monospace = windowFont;
    monospace.setFamily(QStringLiteral("Monospace"));
    // Where no family of that name is installed, the hint steers font matching to a fixed-pitch
    // one.
    monospace.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    auto *grid = new QGridLayout(test);
    for (int row = 0; row < 10; ++row) {
        auto *task = new QLabel;
        task->setFont(monospace);
        task->setAlignment(Qt::AlignCenter);
        auto *answer = new QLineEdit;
        answer->setFont(monospace);
        auto *result = new QLabel;
        // A grid column is at least as wide as its widest cell's minimum, so setting the widths on
        // row 0 alone holds for all ten rows. The fonts must be set before this, since the widths
        // are measured with each widget's own font: 8 digits for a task, 16 digits plus 8 pixels
        // for an answer.
        if (row == 0) {
            task->setMinimumWidth(task->fontMetrics().horizontalAdvance(QStringLiteral("11111111")));
            answer->setMinimumWidth(answer->fontMetrics().horizontalAdvance(QStringLiteral("1111111111111111")) + 8);
            result->setMinimumWidth(result->fontMetrics().horizontalAdvance(QStringLiteral("not checking")));
        }
        grid->addWidget(task, row, 0, Qt::AlignCenter);
        grid->addWidget(answer, row, 1, Qt::AlignLeft);
        grid->addWidget(result, row, 2, Qt::AlignLeft);
    }
    grid->addWidget(new QLabel(QStringLiteral("Result:")), 0, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel, 1, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel, 2, 3, Qt::AlignCenter);
    auto *start = new QPushButton(QStringLiteral("Start"));
    auto *stop = new QPushButton(QStringLiteral("Stop"));
    auto *check = new QPushButton(QStringLiteral("Check"));
    stop->setEnabled(false);
    check->setEnabled(false);
    // Column 3 shares its rows with the tasks: labels in rows 0 to 2, buttons in 7 to 9, nothing
    // between.
    grid->addWidget(start, 7, 3, Qt::AlignCenter);
    grid->addWidget(stop, 8, 3, Qt::AlignCenter);
    grid->addWidget(check, 9, 3, Qt::AlignCenter);
    return start;
}

void addMenus(QMainWindow &window)
{
    QMenu *preset = window.menuBar()->addMenu(QStringLiteral("Preset"));
    preset->addAction(QStringLiteral("Preset..."));
    QMenu *language = window.menuBar()->addMenu(QStringLiteral("Language"));
    // The names hold non-ASCII letters as UTF-8 bytes, hence the explicit conversion. Without an
    // action group the entries are not exclusive, and none starts checked.
    for (const char *name : { "English", "Čeština", "Русский" })
        language->addAction(QString::fromUtf8(name))->setCheckable(true);
    QMenu *practice = window.menuBar()->addMenu(QStringLiteral("Practice"));
    practice->addAction(QStringLiteral("Retry Mistakes"))->setEnabled(false);
    practice->addAction(QStringLiteral("History..."));
    practice->addAction(QStringLiteral("Worksheet..."));
    QMenu *about = window.menuBar()->addMenu(QStringLiteral("About"));
    about->addAction(QStringLiteral("About..."));
    about->addAction(QStringLiteral("About &Qt..."));
}

} // namespace

// Nothing in here quits after the first frame, so the event loop runs until the window is closed
// or something outside, such as a preloaded hook, ends the process.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *central = new QWidget;
    auto *panels = new QVBoxLayout(central);
    auto *settings = new QGroupBox;
    auto *test = new QGroupBox(QStringLiteral("Test"));
    panels->addWidget(settings, 0);
    panels->addWidget(test, 0, Qt::AlignTop);
    addSummary(settings);
    QPushButton *start = addTestPanel(test, window.font());
    window.setCentralWidget(central);
    addMenus(window);
    window.setWindowTitle(QStringLiteral("Radixia"));
    // Comes after setCentralWidget, so that the focus is recorded for this window and takes effect
    // once it is shown and activated.
    start->setFocus();
    window.show();
    return app.exec();
}
