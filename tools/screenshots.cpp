// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the window in the language of the locale it runs under, answers one
// drill (right, wrong and not at all), checks it and saves a picture of it.
// Given two more pictures, it first fills the history with six weeks of
// made-up rounds and saves pictures of the History window's two views as well.
// With --signed, the drill is one of 8-bit two's complement, with --point one
// of Q4.4 in two's complement, and the picture shows the correction of the
// first row missed beside the window.
#include "drill.h"
#include "history.h"
#include "mainwindow.h"
#include "presetconfdlg.h"
#include "presetstore.h"
#include "settingsinforce.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

#include <cstdio>
#include <functional>

namespace {

// The same rounds every time, getting better and quicker over six weeks.
// Values missed come round again in later rounds, as Retry Mistakes and
// Review Due deal them, so that cards move through their boxes.
bool writeHistory()
{
    QRandomGenerator random(16);
    const QDateTime now = QDateTime::currentDateTime();
    const struct
    {
        const char *preset;
        DrillSettings settings;
        // How much better than the others the learner is at it.
        int ease;
    } presets[] = { { "Noname", { 2, 10, 0, 255, false, false }, 3 }, { "Hex", { 16, 10, 0, 255, false, false }, 1 },
        { "Bytes", { 16, 2, 0, 65535, false, true }, -2 } };
    QList<int> missedBefore[3];
    for (int day = 41; day >= 0; --day) {
        if (random.bounded(5) == 0)
            continue;
        const int rounds = 1 + random.bounded(3);
        for (int i = 0; i < rounds; ++i) {
            const int which = random.bounded(3);
            const auto &preset = presets[which];
            History::Round round;
            round.time = now.addDays(-day).addSecs(-3600 * (rounds - i) - random.bounded(1800));
            round.preset = QString::fromLatin1(preset.preset);
            round.settings = preset.settings;
            round.kind = missedBefore[which].isEmpty() ? History::Kind::Start : History::Kind::Review;
            const int skill = qBound(1, 2 + (41 - day) / 5 + preset.ease, 10);
            for (int row = 0; row < 10; ++row) {
                const bool again = row < 3 && !missedBefore[which].isEmpty();
                const int value
                    = again ? missedBefore[which].takeFirst() : int(random.bounded(preset.settings.rangeMax + 1));
                round.asked.append(value);
                if (random.bounded(10) >= skill) {
                    round.missed.append(value);
                    missedBefore[which].append(value);
                }
            }
            round.right = 10 - int(round.missed.size());
            round.seconds = qMax(15, 95 - (41 - day) * 2 + random.bounded(21) - 10);
            if (!History::append(round).written)
                return false;
        }
    }
    return true;
}

// The top-level tooltip that shows a correction, if one is shown.
QWidget *shownTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// How a round is answered: the answer of a row, from its task's value, its
// right answer and how many rows were answered wrongly before it.
using Answering = std::function<QString(int value, const QString &right, int wrongBefore)>;

// A round under a preset of the settings, answered as told. The correction of
// the first row missed shows beside it, as the focus lands there.
int correctedRound(QApplication &app, const QString &pictureFile, const QString &name, const DrillSettings &settings,
    const Answering &answering)
{
    if (!PresetStore::succeeded(PresetStore::instance()->save(name, settings)) || !PresetConfDlg::onLoad(name)) {
        std::fprintf(stderr, "cannot put the preset in force\n");
        return 1;
    }
    MainWindow window;
    window.show();
    // Without a window manager nothing else makes it active, and only the
    // focus in an active window shows a correction.
    window.activateWindow();

    int status = 1;
    QTimer::singleShot(500, &window, [&] {
        window.findChild<QPushButton *>(QStringLiteral("startButton"))->click();
        const DrillSettings inForce = SettingsInForce::instance()->settings();
        int wrong = 0;
        for (int row = 0; row < Drill::taskCount; ++row) {
            const QString task = window.findChild<QLabel *>(QStringLiteral("taskLabel%1").arg(row))->text();
            const int value = Drill::taskValue(task, inForce).value_or(0);
            const QString right = Drill::rightAnswer(value, inForce);
            const QString answer = answering(value, right, wrong);
            if (answer != right)
                ++wrong;
            window.findChild<QLineEdit *>(QStringLiteral("answerEdit%1").arg(row))->setText(answer);
        }
        window.findChild<QPushButton *>(QStringLiteral("checkButton"))->click();
        QTimer::singleShot(800, &window, [&] {
            QRect area = window.frameGeometry();
            if (const QWidget *tip = shownTip())
                area |= tip->frameGeometry();
            area.adjust(-8, -8, 8, 8);
            area &= window.screen()->geometry();
            const QPixmap picture = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            if (!shownTip())
                std::fprintf(stderr, "no correction is shown\n");
            status = shownTip() && picture.save(pictureFile) ? 0 : 1;
            app.quit();
        });
    });
    app.exec();
    return status;
}

// A round of two's complement: the first negative task answered with its
// unsigned value, another one with the wrong sign, the rest right.
int signedRound(QApplication &app, const QString &pictureFile)
{
    DrillSettings settings;
    settings.signedForm = SignedForm::TwosComplement;
    return correctedRound(app, pictureFile, QStringLiteral("Two's complement"), settings,
        [](int pattern, const QString &right, int wrongBefore) {
            if (pattern >= 128 && wrongBefore == 0)
                return QString::number(pattern);
            if (pattern >= 128 && wrongBefore == 1)
                return right.mid(1);
            return right;
        });
}

// A round of Q4.4 in two's complement: the first negative pattern answered
// with its whole number, not divided by 16, another with the wrong sign.
int pointRound(QApplication &app, const QString &pictureFile)
{
    DrillSettings settings;
    settings.signedForm = SignedForm::TwosComplement;
    settings.pointForm = PointForm::FixedPoint;
    return correctedRound(
        app, pictureFile, QStringLiteral("Q4.4"), settings, [](int pattern, const QString &right, int wrongBefore) {
            if (pattern >= 128 && wrongBefore == 0)
                return QString::number(pattern - 256);
            if (pattern >= 128 && wrongBefore == 1)
                return right.mid(1);
            return right;
        });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && (qstrcmp(argv[1], "--signed") == 0 || qstrcmp(argv[1], "--point") == 0)) {
        QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/ico/icon.png"))));
        const QString pictureFile = QString::fromLocal8Bit(argv[2]);
        return qstrcmp(argv[1], "--point") == 0 ? pointRound(app, pictureFile) : signedRound(app, pictureFile);
    }
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr,
            "usage: %s PICTURE.png [HISTORY.png PROGRESS.png]\n       %s --signed PICTURE.png\n"
            "       %s --point PICTURE.png\n",
            argv[0], argv[0], argv[0]);
        return 2;
    }
    const QString pictureFile = QString::fromLocal8Bit(argv[1]);
    const QString historyFile = argc == 4 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString progressFile = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (!historyFile.isEmpty() && !writeHistory()) {
        std::fprintf(stderr, "cannot write the history\n");
        return 1;
    }
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/ico/icon.png"))));
    MainWindow window;
    window.show();

    int status = 1;
    const auto pictureOfHistory = [&] {
        // The History window is modal: it is looked at from inside its own loop.
        QTimer::singleShot(500, &window, [&] {
            QWidget *history = QApplication::activeModalWidget();
            status = history && history->grab().save(historyFile) ? 0 : 1;
            if (!history)
                return;
            // Then its Progress view, with the first skill's missed values.
            history->findChild<QTabWidget *>(QStringLiteral("historyTabs"))->setCurrentIndex(1);
            QTimer::singleShot(300, history, [&, history] {
                if (status == 0)
                    status = history->grab().save(progressFile) ? 0 : 1;
                history->close();
            });
        });
        window.findChild<QAction *>(QStringLiteral("historyAction"))->trigger();
        app.quit();
    };
    // Waits for the window to be mapped and painted before touching it.
    QTimer::singleShot(500, &window, [&] {
        window.findChild<QPushButton *>(QStringLiteral("startButton"))->click();
        // The initial settings deal binary tasks to be answered in decimal.
        for (int row = 0; row < 10; ++row) {
            const int value
                = window.findChild<QLabel *>(QStringLiteral("taskLabel%1").arg(row))->text().toInt(nullptr, 2);
            QString answer = QString::number(value);
            if (row == 3 || row == 8)
                answer = QString::number(value + 1);
            else if (row == 6)
                answer.clear();
            window.findChild<QLineEdit *>(QStringLiteral("answerEdit%1").arg(row))->setText(answer);
        }
        window.findChild<QPushButton *>(QStringLiteral("checkButton"))->click();
        QTimer::singleShot(500, &window, [&] {
            status = window.grab().save(pictureFile) ? 0 : 1;
            if (status == 0 && !historyFile.isEmpty())
                pictureOfHistory();
            else
                app.quit();
        });
    });
    app.exec();
    return status;
}
