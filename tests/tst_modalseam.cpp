// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"
#include "modalsupport.h"
#include "testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

namespace {

std::unique_ptr<QMessageBox> question(const QString &text)
{
    return std::make_unique<QMessageBox>(
        QMessageBox::Question, QStringLiteral("Question"), text, QMessageBox::Yes | QMessageBox::No);
}

} // namespace

// The tests lean on these answers: each modal window is answered from its own
// loop, with the focus in it, in the order the answers were made, and a window
// that nobody closes ends the test's wait instead of hanging it. Most suites
// answer the program's warnings and questions with a MessageBox::Script
// instead; here they meet the real windows once.
class TestModalSeam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void answeredInItsOwnLoop();
    void answersTakeWindowsInTurn();
    void everyWindow();
    void windowGoneBeforeItsAnswer();
    void windowLeftOpenIsRejected_data();
    void windowLeftOpenIsRejected();
    void messageBoxWindows();
    void scriptAnswers();

private:
    std::unique_ptr<QuietOffscreen> quiet;
};

void TestModalSeam::initTestCase()
{
    quiet = std::make_unique<QuietOffscreen>();
}

void TestModalSeam::cleanupTestCase()
{
    quiet.reset();
}

// The answer runs once exec() has started the window's loop, on the window
// on top, which has the focus, so that keys go where a user's would.
void TestModalSeam::answeredInItsOwnLoop()
{
    const int outerLevel = QThread::currentThread()->loopLevel();
    QDialog dialog;
    auto *edit = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(edit);
    bool onTop = false;
    bool active = false;
    int level = 0;
    ModalAnswer<QDialog> answer([&](QDialog *shown) {
        onTop = QApplication::activeModalWidget() == shown;
        active = shown->isActiveWindow();
        level = QThread::currentThread()->loopLevel();
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        QTest::keyClicks(edit, QStringLiteral("typed"));
        shown->accept();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.shown());
    QVERIFY(onTop);
    QVERIFY(active);
    QCOMPARE(level, outerLevel + 1);
    QCOMPARE(edit->text(), QStringLiteral("typed"));
}

// Answers of one kind take its windows in the order they were made, also for
// a window that opens from inside another's answer.
void TestModalSeam::answersTakeWindowsInTurn()
{
    QStringList seen;
    const auto answerWith = [&seen](const QString &name, QMessageBox::StandardButton button) {
        return [&seen, name, button](QMessageBox *box) {
            seen << name + QLatin1Char(':') + box->text();
            box->button(button)->click();
        };
    };
    ModalAnswer<QMessageBox> first(answerWith(QStringLiteral("first"), QMessageBox::Yes));
    ModalAnswer<QMessageBox> second(answerWith(QStringLiteral("second"), QMessageBox::No));
    QDialog outer;
    int innerResult = -1;
    ModalAnswer<QDialog> opener([&](QDialog *shown) {
        innerResult = question(QStringLiteral("inner"))->exec();
        shown->accept();
    });
    QCOMPARE(outer.exec(), int(QDialog::Accepted));
    QCOMPARE(innerResult, int(QMessageBox::Yes));
    QCOMPARE(question(QStringLiteral("after"))->exec(), int(QMessageBox::No));
    QCOMPARE(seen, (QStringList { QStringLiteral("first:inner"), QStringLiteral("second:after") }));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestModalSeam::everyWindow()
{
    QStringList seen;
    ModalAnswer<QMessageBox> every(
        [&seen](QMessageBox *box) {
            seen << box->text();
            box->button(QMessageBox::Yes)->click();
        },
        Answering::EveryWindow);
    for (const char *text : { "one", "two", "three" })
        QCOMPARE(question(QString::fromLatin1(text))->exec(), int(QMessageBox::Yes));
    QCOMPARE(seen, (QStringList { QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") }));
}

// A modal window that closes before its loop has run leaves the answer to
// the next window of its kind.
void TestModalSeam::windowGoneBeforeItsAnswer()
{
    QStringList seen;
    ModalAnswer<QDialog> answer([&seen](QDialog *shown) {
        seen << shown->windowTitle();
        shown->reject();
    });
    QDialog brief;
    brief.setWindowTitle(QStringLiteral("brief"));
    brief.setModal(true);
    brief.show();
    brief.hide();
    QCoreApplication::processEvents();
    QVERIFY(!answer.shown());
    QDialog next;
    next.setWindowTitle(QStringLiteral("next"));
    QCOMPARE(next.exec(), int(QDialog::Rejected));
    QCOMPARE(seen, QStringList { QStringLiteral("next") });
}

void TestModalSeam::windowLeftOpenIsRejected_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("rejected");
    QTest::newRow("no answer expects it") << "unexpected" << QStringList { QStringLiteral("QMessageBox \"Question\"") };
    QTest::newRow("its answer leaves it open")
        << "left open" << QStringList { QStringLiteral("QMessageBox \"Question\"") };
    // The window on top goes first, then the one below, however long that has been open.
    QTest::newRow("an unexpected window above an answered one")
        << "nested" << QStringList { QStringLiteral("QMessageBox \"Question\""), QStringLiteral("QDialog \"outer\"") };
}

void TestModalSeam::windowLeftOpenIsRejected()
{
    QFETCH(QString, how);
    QFETCH(QStringList, rejected);
    const ModalWatchdog watchdog(std::chrono::milliseconds(300));
    std::unique_ptr<ModalAnswer<QMessageBox>> leaveOpen;
    if (how == QLatin1String("left open"))
        leaveOpen = std::make_unique<ModalAnswer<QMessageBox>>([](QMessageBox *) {});
    QElapsedTimer clock;
    clock.start();
    if (how == QLatin1String("nested")) {
        QDialog outer;
        outer.setWindowTitle(QStringLiteral("outer"));
        int inner = -1;
        ModalAnswer<QDialog> opener([&inner](QDialog *) { inner = question(QStringLiteral("inner"))->exec(); });
        QCOMPARE(outer.exec(), int(QDialog::Rejected));
        QCOMPARE(inner, int(QDialog::Rejected));
    } else {
        QCOMPARE(question(QStringLiteral("unanswered"))->exec(), int(QDialog::Rejected));
    }
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(watchdog.hasFired());
    QCOMPARE(watchdog.rejectedWindows(), rejected);
    QVERIFY(!QApplication::activeModalWidget());
}

// Without a script, a warning is a modal message box on its parent, a
// question a prompt that gives back what was typed, and a file asked for a
// save dialog with the filter given; each gives nothing when cancelled.
void TestModalSeam::messageBoxWindows()
{
    QWidget parent;
    parent.show();
    QString warned;
    ModalAnswer<QMessageBox> warning([&](QMessageBox *box) {
        warned = QStringList { box->windowTitle(), box->text(), QString::number(box->icon()),
            QString::number(box->parentWidget() == &parent) }
                     .join(QLatin1Char('|'));
        box->accept();
    });
    MessageBox::warning(&parent, QStringLiteral("Preset file"), QStringLiteral("Not written."));
    QCOMPARE(warned, QStringLiteral("Preset file|Not written.|%1|1").arg(int(QMessageBox::Warning)));
    QString told;
    ModalAnswer<QMessageBox> about([&](QMessageBox *box) {
        told = QStringList { box->windowTitle(), box->text(), QString::number(box->textFormat()),
            QString::number(box->parentWidget() == &parent) }
                   .join(QLatin1Char('|'));
        box->accept();
    });
    MessageBox::about(&parent, QStringLiteral("About Radixia"), QStringLiteral("A drill.<br>Version: 1"));
    QCOMPARE(told, QStringLiteral("About Radixia|A drill.<br>Version: 1|%1|1").arg(int(Qt::AutoText)));

    QString asked;
    ModalAnswer<QInputDialog> typed([&](QInputDialog *prompt) {
        asked = prompt->windowTitle() + QLatin1Char('|') + prompt->labelText() + QLatin1Char('|') + prompt->textValue();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" Hex "));
        prompt->accept();
    });
    QCOMPARE(MessageBox::getText(&parent, QStringLiteral("Preset name"), QStringLiteral("Name")),
        std::optional<QString>(QStringLiteral(" Hex ")));
    QCOMPARE(asked, QStringLiteral("Preset name|Name|"));
    ModalAnswer<QInputDialog> cancelled([](QInputDialog *prompt) {
        prompt->setTextValue(QStringLiteral("Hex"));
        prompt->reject();
    });
    QVERIFY(!MessageBox::getText(&parent, QStringLiteral("Preset name"), QStringLiteral("Name")));
    QVERIFY(cancelled.shown());

    const QTemporaryDir folder;
    QString offered;
    ModalAnswer<QFileDialog> saving([&](QFileDialog *dialog) {
        offered = QStringList { dialog->windowTitle(), QString::number(dialog->acceptMode()),
            dialog->nameFilters().join(QLatin1Char(';')), QString::number(dialog->parentWidget() == &parent) }
                      .join(QLatin1Char('|'));
        // Taken as offered: the start file.
        static_cast<QDialog *>(dialog)->accept();
    });
    QCOMPARE(MessageBox::getSaveFileName(&parent, QStringLiteral("Export CSV"),
                 folder.filePath(QStringLiteral("history.csv")), QStringLiteral("CSV files (*.csv)")),
        folder.filePath(QStringLiteral("history.csv")));
    QCOMPARE(offered, QStringLiteral("Export CSV|%1|CSV files (*.csv)|1").arg(int(QFileDialog::AcceptSave)));
    ModalAnswer<QFileDialog> notSaving([](QFileDialog *dialog) { dialog->reject(); });
    QCOMPARE(MessageBox::getSaveFileName(&parent, QStringLiteral("Export CSV"),
                 folder.filePath(QStringLiteral("history.csv")), QStringLiteral("CSV files (*.csv)")),
        QString());
    QVERIFY(notSaving.shown());

    const QString list = folder.filePath(QStringLiteral("7b.csv"));
    QFile existing(list);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    ModalAnswer<QFileDialog> opening([&](QFileDialog *dialog) {
        offered = QStringList { dialog->windowTitle(), QString::number(dialog->acceptMode()),
            QString::number(dialog->fileMode()), dialog->nameFilters().join(QLatin1Char(';')) }
                      .join(QLatin1Char('|'));
        // Taken as offered: the file it starts on.
        static_cast<QDialog *>(dialog)->accept();
    });
    QCOMPARE(
        MessageBox::getOpenFileName(&parent, QStringLiteral("Class List"), list, QStringLiteral("Class lists (*.csv)")),
        list);
    QCOMPARE(offered,
        QStringLiteral("Class List|%1|%2|Class lists (*.csv)")
            .arg(int(QFileDialog::AcceptOpen))
            .arg(int(QFileDialog::ExistingFile)));
    QVERIFY(!QApplication::activeModalWidget());
}

// While a script lives, no window opens: it keeps the warnings and gives its
// answers in turn; a question it has no answer for is cancelled. A script made
// inside another takes over until it goes.
void TestModalSeam::scriptAnswers()
{
    const ModalWatchdog watchdog(std::chrono::milliseconds(300));
    MessageBox::Script user;
    user.answer(QStringLiteral("Hex"));
    user.answer(std::nullopt);
    user.answer(QStringLiteral("/tmp/rounds.csv"));
    MessageBox::warning(nullptr, QStringLiteral("History"), QStringLiteral("Not kept."));
    MessageBox::about(nullptr, QStringLiteral("About Radixia"), QStringLiteral("A drill."));
    QCOMPARE(MessageBox::getText(nullptr, QStringLiteral("Preset name"), QStringLiteral("Name")),
        std::optional<QString>(QStringLiteral("Hex")));
    QVERIFY(!MessageBox::getText(nullptr, QStringLiteral("Preset name"), QStringLiteral("Name")));
    {
        MessageBox::Script inner;
        MessageBox::warning(nullptr, QStringLiteral("Preset file"), QStringLiteral("Inner."));
        QCOMPARE(MessageBox::getSaveFileName(nullptr, QStringLiteral("Export"), QString(), QString()), QString());
        QCOMPARE(inner.warnings.size(), 1);
        QCOMPARE(inner.questions, QStringList { QStringLiteral("Export") });
        QCOMPARE(inner.unanswered, 1);
    }
    QCOMPARE(MessageBox::getSaveFileName(nullptr, QStringLiteral("Export"), QString(), QStringLiteral("CSV (*.csv)")),
        QStringLiteral("/tmp/rounds.csv"));
    QVERIFY(!MessageBox::getText(nullptr, QStringLiteral("Preset name"), QStringLiteral("Name")));

    QCOMPARE(user.warnings.size(), 1);
    QCOMPARE(user.warnings.first().title, QStringLiteral("History"));
    QCOMPARE(user.warnings.first().text, QStringLiteral("Not kept."));
    QCOMPARE(user.abouts.size(), 1);
    QCOMPARE(user.abouts.first().title, QStringLiteral("About Radixia"));
    QCOMPARE(user.questions,
        (QStringList { QStringLiteral("Preset name"), QStringLiteral("Preset name"), QStringLiteral("Export"),
            QStringLiteral("Preset name") }));
    QCOMPARE(user.labels, (QStringList { QStringLiteral("Name"), QStringLiteral("Name"), QStringLiteral("Name") }));
    QCOMPARE(user.filters, QStringList { QStringLiteral("CSV (*.csv)") });
    QCOMPARE(user.unanswered, 1);
    QVERIFY(!watchdog.hasFired());
}

QTEST_MAIN(TestModalSeam)
#include "tst_modalseam.moc"
