// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"
#include "guitestbase.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "radixiaversion.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <memory>

namespace {

// The quotes are part of the name. startUp compares it with the application name, and aboutBox
// expects the box's text to start with it in each language.
const QString programName = QStringLiteral("Simulator \"Radixia\"");

// The text a source text should show in a language: its catalog's
// translation, or the source itself where the catalog has none.
QString inLanguage(const QString &code, const char *context, const char *source)
{
    // Codes without a catalog of ours, "en" as well as the "none" that checkedCode can return, get
    // the source text back.
    if (code != QLatin1String("cs") && code != QLatin1String("ru"))
        return QString::fromUtf8(source);
    // The catalog is read into a translator of its own that is not installed, so the expected text
    // does not depend on which translators the application has active at the moment.
    QTranslator catalog;
    // A failed load returns a marker instead of the source text, so the comparison fails and its
    // message names the missing catalog.
    if (!catalog.load(QStringLiteral("digitrain_") + code, QStringLiteral(":/trans")))
        return QStringLiteral("<no catalog for %1>").arg(code);
    const QString translated = catalog.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

// Shorthand for the texts of the main window, which are looked up under the context "MainWindow".
QString inLanguage(const QString &code, const char *source)
{
    return inLanguage(code, "MainWindow", source);
}

// What one of Qt's own texts should read in a language: the translation in
// the catalog that Qt installs for it, or the source where we have no catalog.
QString inQtLanguage(const QString &code, const char *context, const char *source)
{
    if (code != QLatin1String("cs") && code != QLatin1String("ru"))
        return QString::fromUtf8(source);
    QTranslator catalog;
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!catalog.load(QStringLiteral("qtbase_") + code, directory))
        return QStringLiteral("<no qtbase_%1.qm in %2 (Debian: qt6-translations-l10n)>").arg(code, directory);
    const QString translated = catalog.translate(context, source);
    // Unlike inLanguage, a missing entry is not replaced by the source but marked, so a text that
    // Qt's catalog lacks shows up as a mismatch.
    return translated.isEmpty() ? QStringLiteral("<%1 untranslated>").arg(QString::fromUtf8(source)) : translated;
}

// Counts the language changes that reach the object it is installed on. An event filter sees the
// events of that object alone, so notices passed on to child widgets do not add to the count.
class LanguageChangeCounter : public QObject
{
public:
    // Running total; a test sets it to 0 right before the switch it wants to measure.
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        // Returning false hands the event on to the window, which still has to react to it; true
        // would swallow the change being counted.
        return false;
    }
};

// Row 0 of the test panel sized the way the window once sized it: each widget
// shows the widest text of its column, takes its natural size and keeps that
// width as its minimum, which so never shrinks. The widgets copy the font and
// alignment of row 0's, but live apart from the window.
class RowZeroReference
{
public:
    // The window must already have its row 0 widgets, because the pointers found by name are used
    // directly. The result label gets no copied font and measures in the one it has by default.
    explicit RowZeroReference(const QWidget &window)
    {
        task.setFont(window.findChild<QLabel *>(QStringLiteral("taskLabel0"))->font());
        task.setAlignment(window.findChild<QLabel *>(QStringLiteral("taskLabel0"))->alignment());
        answer.setFont(window.findChild<QLineEdit *>(QStringLiteral("answerEdit0"))->font());
    }

    // Widens the three widgets for the given settings and the given text of the result column.
    // Repeated calls add up, since minimum widths from earlier calls stay in force.
    void fit(const DrillSettings &settings, const QString &notChecking)
    {
        // The digits are binary for any source base; the base serves as the field width, filled
        // with zeros on the left. Eight binary digits stay as they are for base 2, but get eight
        // leading zeros for base 16.
        fitTo(&task,
            QStringLiteral("%1").arg(
                QString::number(Drill::fullScaleValue(settings.rangeMax), 2), settings.baseSource, QLatin1Char('0')));
        fitTo(&result, notChecking);
        // Sixteen ones are measured whatever the settings, so the answer column's width does not
        // vary with the range or the bases.
        fitTo(&answer, QStringLiteral("1111111111111111"));
    }

    QList<int> minimumWidths() const
    {
        // The order task, answer, result has to match the list that rowZeroWidths reads from the
        // window, as the two are compared by position.
        return { task.minimumWidth(), answer.minimumWidth(), result.minimumWidth() };
    }

private:
    // adjustSize cannot go below the minimum width already set. If a first text needed 120 pixels
    // and the next one needs 80, the widget stays at 120 and that becomes the minimum again.
    template<class Widget> static void fitTo(Widget *widget, const QString &text)
    {
        widget->setText(text);
        widget->adjustSize();
        widget->setMinimumWidth(widget->width());
    }

    // The holder has to be declared before its children. Members are destroyed in reverse order,
    // so the children go first and detach themselves; a holder destroyed earlier would try to
    // delete widgets that were not allocated on the heap.
    QWidget holder;
    QLabel task { &holder };
    QLineEdit answer { &holder };
    QLabel result { &holder };
};

// Language change notices travel through the event queue, and the
// application passes them on to its windows in a later round.
void settle()
{
    // Each call handles what is queued and returns without waiting for more, so the further rounds
    // pick up events that were posted while earlier ones were handled.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

} // namespace

// Switches the window between English, Czech and Russian and compares what it shows with texts
// read separately from the catalogs. QtTest calls init before each test function and data row; the
// tests then switch through choose, which drains the event queue, before they read texts, widths
// or the count of changes.
class TestLanguage : public GuiTestBase
{
    Q_OBJECT

private slots:
    void init() override;

    void startUp();
    void languageMenu();
    void switching_data();
    void switching();
    void checkedEntryAgain();
    void englishTwice();
    void marksKeepTheirLanguage_data();
    void marksKeepTheirLanguage();
    void aboutBox_data();
    void aboutBox();
    void nothingCutOff_data();
    void rowZeroWidths_data();
    void rowZeroWidths();
    void nothingCutOff();
    void qtTexts_data();
    void qtTexts();
    void decimalSeparator_data();
    void decimalSeparator();

private:
    QAction *entry(const QString &code) const;
    QString checkedCode() const;
    void choose(const QString &code);
    QStringList wrongTexts(const QString &code) const;
    QString aboutBoxTitleAndText();
    QString undoText() const;
    QString namePromptCancelText();
    QString aboutQtTitle();
    void runAndCheck(const DrillSettings &settings = DrillSettings());

    // Installed on the window by init and zeroed there, so a test starts without counts from the
    // one before.
    LanguageChangeCounter changes;
};

// The base class comes first because the window is used right after it. Notices still queued from
// start-up are drained before the count is zeroed; otherwise they would be charged to the test's
// first switch.
void TestLanguage::init()
{
    GuiTestBase::init();
    window->installEventFilter(&changes);
    settle();
    changes.count = 0;
}

// Finds an entry by the language code in its data, which does not depend on the label. The result
// is null when no entry carries the code.
QAction *TestLanguage::entry(const QString &code) const
{
    const QList<QAction *> entries = widget<QMenu>("languageMenu")->actions();
    for (QAction *action : entries) {
        if (action->data().toString() == code)
            return action;
    }
    return nullptr;
}

// Gives "none" when no entry is checked, the same word that startUp accepts as an expected
// language and that inLanguage answers with the source text.
QString TestLanguage::checkedCode() const
{
    const QAction *checked = widget<QActionGroup>("languageGroup")->checkedAction();
    return checked ? checked->data().toString() : QStringLiteral("none");
}

// Settles the queue after the choice, so that callers can compare texts and counts straight away.
void TestLanguage::choose(const QString &code)
{
    chooseLanguage(code);
    settle();
}

// The texts of the window that do not depend on a drill run, compared with
// what they should read in the given language; empty when all agree.
QStringList TestLanguage::wrongTexts(const QString &code) const
{
    // The summary lines are expected with bases 2 and 10 and the range 0 to 255, so this holds
    // only while the window has those settings. Tests that change the settings compare single
    // texts instead.
    const QList<QPair<QString, QString>> texts = {
        { widget<QMenu>("presetMenu")->title(), inLanguage(code, "Preset") },
        { widget<QMenu>("languageMenu")->title(), inLanguage(code, "Language") },
        { widget<QMenu>("aboutMenu")->title(), inLanguage(code, "About") },
        { widget<QAction>("presetAction")->text(), inLanguage(code, "Preset...") },
        { widget<QAction>("aboutAction")->text(), inLanguage(code, "About...") },
        { widget<QAction>("aboutQtAction")->text(), inLanguage(code, "About &Qt...") },
        { widget<QPushButton>("startButton")->text(), inLanguage(code, "Start") },
        { widget<QPushButton>("checkButton")->text(), inLanguage(code, "Check") },
        { widget<QPushButton>("stopButton")->text(), inLanguage(code, "Stop") },
        { widget<QLabel>("resultCaptionLabel")->text(), inLanguage(code, "Result:") },
        { widget<QGroupBox>("testGroup")->title(), inLanguage(code, "Test") },
        { widget<QLabel>("basesLabel")->text(),
            inLanguage(code, "Bases (source/destination): <b>%1 / %2</b>").arg(2).arg(10) },
        { widget<QLabel>("rangeLabel")->text(),
            inLanguage(code, "Numbers range (min/max): <b>%1 / %2</b>").arg(0).arg(255) },
        { window->windowTitle(), inLanguage(code, "Radixia") },
    };
    // A label is heard by its text, and by a name of its own while it is empty.
    const auto heardAs = [&code](QLabel *label, const char *emptyName, int row) {
        // Without an accessible interface the name counts as empty. The expected text is not
        // empty, so such a label is reported as wrong.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QString expected = label->text();
        // Row 0 means that the name has no place for a number, and arg is left out because there
        // would be no marker to replace.
        if (expected.isEmpty())
            expected = row > 0 ? inLanguage(code, emptyName).arg(row) : inLanguage(code, emptyName);
        return QPair<QString, QString>(accessible ? accessible->text(QAccessible::Name) : QString(), expected);
    };
    // The names count rows from 1 while the labels are indexed from 0: while it is empty,
    // taskLabel(9) should be heard as "Task 10".
    const QList<QPair<QString, QString>> heard = {
        heardAs(taskLabel(0), "Task %1", 1),
        heardAs(taskLabel(9), "Task %1", 10),
        heardAs(resultLabel(0), "Mark %1", 1),
        heardAs(resultLabel(9), "Mark %1", 10),
        heardAs(widget<QLabel>("scoreLabel"), "Score", 0),
        heardAs(widget<QLabel>("percentLabel"), "Score in per cent", 0),
    };
    // Mismatches are gathered instead of stopping at the first, so one failure message lists them
    // all.
    QStringList wrong;
    for (const auto &[name, expected] : heard) {
        if (name != expected)
            wrong.append(QStringLiteral("a label heard as \"%1\" instead of \"%2\"").arg(name, expected));
    }
    for (const auto &[shown, expected] : texts) {
        if (shown != expected)
            wrong.append(QStringLiteral("\"%1\" instead of \"%2\"").arg(shown, expected));
    }
    // Guards against a catalog that silently failed to load in both places.
    if (code == QLatin1String("cs") || code == QLatin1String("ru")) {
        if (widget<QPushButton>("startButton")->text() == QLatin1String("Start"))
            wrong.append(QStringLiteral("Start is not translated"));
    }
    return wrong;
}

// Run by CTest once per locale; RADIXIA_EXPECTED_LANGUAGE names the language
// the window must start in, or "none" when no entry may be checked.
void TestLanguage::startUp()
{
    // With "none", wrongTexts expects the English source texts, while checkedCode must also say
    // "none": the window reads as English, but no entry is marked as chosen.
    const QString expected = qEnvironmentVariable("RADIXIA_EXPECTED_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("needs RADIXIA_EXPECTED_LANGUAGE and a matching locale");

    const QString context = QStringLiteral("system locale %1").arg(QLocale::system().name());
    const QStringList wrong = wrongTexts(expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(context + QStringLiteral(": ") + wrong.join(QStringLiteral("; "))));
    QCOMPARE(checkedCode(), expected);
    QCOMPARE(QCoreApplication::applicationName(), programName);
    // Qt's own texts start in the same language, and in English where we have no catalog.
    QCOMPARE(undoText(), inQtLanguage(expected, "QLineEdit", "&Undo"));
}

void TestLanguage::languageMenu()
{
    QStringList labels;
    QStringList codes;
    const QList<QAction *> entries = widget<QMenu>("languageMenu")->actions();
    for (const QAction *action : entries) {
        labels.append(action->text());
        codes.append(action->data().toString());
        QVERIFY(action->isCheckable());
        QCOMPARE(action->actionGroup(), widget<QActionGroup>("languageGroup"));
    }
    // Comparing whole lists fixes the order of the entries as well as their number, and pairs each
    // label with its code.
    QCOMPARE(labels, QStringList({ QStringLiteral("English"), QStringLiteral("český"), QStringLiteral("Русский") }));
    QCOMPARE(codes, QStringList({ QStringLiteral("en"), QStringLiteral("cs"), QStringLiteral("ru") }));
    QVERIFY(widget<QActionGroup>("languageGroup")->isExclusive());

    // The entries keep their self-names in every language.
    choose(QStringLiteral("ru"));
    // After this switch Czech is active, so the Russian and the English entry are both read in a
    // language that is not their own.
    choose(QStringLiteral("cs"));
    QCOMPARE(entry(QStringLiteral("ru"))->text(), QStringLiteral("Русский"));
    QCOMPARE(entry(QStringLiteral("en"))->text(), QStringLiteral("English"));
}

void TestLanguage::switching_data()
{
    QTest::addColumn<QStringList>("codes");

    // Each row returns to the language it began with, which covers coming back to a catalog that
    // was in use before and has been replaced since.
    QTest::newRow("Russian, English, Russian") << QStringList { "ru", "en", "ru" };
    QTest::newRow("Czech, Russian, Czech") << QStringList { "cs", "ru", "cs" };
    QTest::newRow("English, Czech, English") << QStringList { "en", "cs", "en" };
}

// Each switch re-texts the window through exactly one language change.
void TestLanguage::switching()
{
    QFETCH(QStringList, codes);

    for (const QString &code : codes) {
        // Zeroed inside the loop, so that the 1 expected below belongs to this switch alone.
        changes.count = 0;
        choose(code);
        const QStringList wrong = wrongTexts(code);
        QVERIFY2(wrong.isEmpty(), qPrintable(code + QStringLiteral(": ") + wrong.join(QStringLiteral("; "))));
        QCOMPARE(checkedCode(), code);
        QCOMPARE(changes.count, 1);
    }
}

// Choosing Russian while it is already checked counts as a full switch: one more language change
// arrives, and the window goes back to the place where the first switch had put it. englishTwice
// shows the opposite for English.
void TestLanguage::checkedEntryAgain()
{
    choose(QStringLiteral("ru"));
    const QPoint centred = window->pos();
    window->move(centred + QPoint(37, 23));
    // Makes sure that the move took effect. Had the window stayed where it was, the last
    // comparison would pass without anything having been moved back.
    QCOMPARE(window->pos(), centred + QPoint(37, 23));

    changes.count = 0;
    choose(QStringLiteral("ru"));
    QCOMPARE(changes.count, 1);
    QCOMPARE(checkedCode(), QStringLiteral("ru"));
    const QStringList wrong = wrongTexts(QStringLiteral("ru"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QCOMPARE(window->pos(), centred);
}

// Choosing English while it is active does nothing: no language change arrives, and the window
// keeps its place and size. Russian comes first so that English is reached by a real switch,
// whatever language the window started in.
void TestLanguage::englishTwice()
{
    choose(QStringLiteral("ru"));
    choose(QStringLiteral("en"));
    const QPoint moved = window->pos() + QPoint(37, 23);
    window->move(moved);
    const QSize size = window->size();

    changes.count = 0;
    choose(QStringLiteral("en"));
    QCOMPARE(changes.count, 0);
    QCOMPARE(checkedCode(), QStringLiteral("en"));
    QCOMPARE(window->pos(), moved);
    QCOMPARE(window->size(), size);
    const QStringList wrong = wrongTexts(QStringLiteral("en"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestLanguage::marksKeepTheirLanguage_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("Russian, then Czech") << QStringLiteral("ru") << QStringLiteral("cs");
    QTest::newRow("Czech, then English") << QStringLiteral("cs") << QStringLiteral("en");
    QTest::newRow("English, then Russian") << QStringLiteral("en") << QStringLiteral("ru");
}

// Marks and scores are written when answers are checked and are not translated afterwards. They
// stay in the first language while the rest of the window turns to the second, vanish with the
// next start, and come back in the second language after a new check.
void TestLanguage::marksKeepTheirLanguage()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    const auto marks = [this] {
        QStringList texts;
        // Rows 0 to 2 hold the three kinds of mark that runAndCheck produces: right, wrong and not
        // a number.
        for (const char *name : { "resultLabel0", "resultLabel1", "resultLabel2", "scoreLabel", "percentLabel" })
            texts.append(widget<QLabel>(name)->text());
        return texts;
    };
    const auto marksIn = [](const QString &code) {
        // One right answer in ten rows gives "1 from 10" and "10 %" in English. The last percent
        // sign has no digit after it, so arg leaves it in the text.
        return QStringList { inLanguage(code, "Ok"), inLanguage(code, "No"), inLanguage(code, "Error"),
            inLanguage(code, "%1 from %2").arg(1).arg(10), inLanguage(code, "%1 %").arg(10) };
    };

    choose(first);
    runAndCheck();
    QCOMPARE(marks(), marksIn(first));

    choose(second);
    QCOMPARE(marks(), marksIn(first));
    QStringList wrong = wrongTexts(second);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));

    clickStart();
    // Starting a run has to clear the three marks and both score labels, hence five empty strings.
    QCOMPARE(marks(), QStringList(5, QString()));
    // The run begun above is ended here because runAndCheck presses Start itself.
    clickStop();
    runAndCheck();
    QCOMPARE(marks(), marksIn(second));
}

// One run answered right in row 0, wrongly in row 1 and with no number in
// row 2, then checked.
void TestLanguage::runAndCheck(const DrillSettings &settings)
{
    clickStart();
    if (Drill::pointForm(settings) != PointForm::None) {
        // The drill's own answers, which the oracle of whole numbers does not
        // give; the pattern of +0 answers every other task wrongly.
        const auto valueOfTask
            = [&](int row) { return Drill::taskValue(taskLabel(row)->text(), settings).value_or(0); };
        answerEdit(0)->setText(Drill::rightAnswer(valueOfTask(0), settings));
        // The wrong answer is 0, or 1 where the task itself is 0, so it differs from the task's
        // value in both cases.
        answerEdit(1)->setText(Drill::rightAnswer(valueOfTask(1) == 0 ? 1 : 0, settings));
    } else {
        const auto valueOfTask = [&](int row) { return Answers::taskValue(taskLabel(row)->text(), settings); };
        answerEdit(0)->setText(Answers::rightAnswer(valueOfTask(0), settings));
        // One more than the task's value is wrong for any task: a task of 12 is answered with 13.
        answerEdit(1)->setText(Answers::rightAnswer(valueOfTask(1) + 1, settings));
    }
    // The letter x is a digit from base 34 up, but the exclamation mark is one in no base, so the
    // entry cannot be read as a number whatever the destination base.
    answerEdit(2)->setText(QStringLiteral("x!"));
    check();
}

// Joins the title and the text with a line break. Callers take field 0 for the title and
// everything from field 1 on for the text, which may thus contain line breaks of its own.
QString TestLanguage::aboutBoxTitleAndText()
{
    // The script has to exist before the action is triggered, since the box is read from its list
    // afterwards.
    MessageBox::Script user;
    widget<QAction>("aboutAction")->trigger();
    if (user.abouts.size() != 1)
        return QStringLiteral("no About box");
    return user.abouts.first().title + QLatin1Char('\n') + user.abouts.first().text;
}

void TestLanguage::aboutBox_data()
{
    QTest::addColumn<QString>("code");

    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("Czech") << QStringLiteral("cs");
    QTest::newRow("Russian") << QStringLiteral("ru");
}

void TestLanguage::aboutBox()
{
    QFETCH(QString, code);

    choose(QStringLiteral("en"));
    // The English text is taken first as the reference that the other languages must differ from.
    const QString english = aboutBoxTitleAndText().section(QLatin1Char('\n'), 1);
    QVERIFY(english.startsWith(programName + QStringLiteral(" for bases")));
    QVERIFY(english.contains(QStringLiteral("Version: " RADIXIA_VERSION "<br>")));

    choose(code);
    const QString seen = aboutBoxTitleAndText();
    QCOMPARE(seen.section(QLatin1Char('\n'), 0, 0), inLanguage(code, "About Radixia"));
    const QString text = seen.section(QLatin1Char('\n'), 1);
    QVERIFY2(text.startsWith(programName + QLatin1Char(' ')), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral(RADIXIA_VERSION)));
    // Two truth values are compared: the text must equal the English one for "en" and must differ
    // for the others. A translation that fell back to the source would fail here.
    QCOMPARE(text == english, code == QLatin1String("en"));
}

void TestLanguage::nothingCutOff_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<DrillSettings>("settings");

    const DrillSettings initial;
    const DrillSettings hexWide { 16, 10, 0, 65535, false, true };
    const DrillSettings reversed { 2, 10, 0, 255, true, false };
    DrillSettings fixedWide { 2, 10, 0, 65535, false, false, SignedForm::TwosComplement, PointForm::FixedPoint, 15 };
    DrillSettings toHalf { 10, 16, 0, 65535, false, false, SignedForm::Unsigned, PointForm::FloatingPoint };
    // Widths depend on the language as well as on the settings, so three languages are crossed
    // with five settings, which gives 15 rows.
    for (const char *code : { "en", "cs", "ru" }) {
        QTest::addRow("%s, initial settings", code) << QString::fromLatin1(code) << initial;
        QTest::addRow("%s, hexadecimal, wide range", code) << QString::fromLatin1(code) << hexWide;
        QTest::addRow("%s, reversed binary", code) << QString::fromLatin1(code) << reversed;
        QTest::addRow("%s, Q1.15", code) << QString::fromLatin1(code) << fixedWide;
        QTest::addRow("%s, to half precision", code) << QString::fromLatin1(code) << toHalf;
    }
}

// Every caption, summary line and mark gets at least its natural width.
void TestLanguage::nothingCutOff()
{
    QFETCH(QString, code);
    QFETCH(DrillSettings, settings);

    useSettings(*root, settings);
    choose(code);
    runAndCheck(settings);
    // The marks are confirmed before anything is measured, because the loop below passes over
    // empty labels and a missing mark would go unnoticed.
    QCOMPARE(widget<QLabel>("resultLabel0")->text(), inLanguage(code, "Ok"));
    QCOMPARE(widget<QLabel>("resultLabel1")->text(), inLanguage(code, "No"));
    QCOMPARE(widget<QLabel>("resultLabel2")->text(), inLanguage(code, "Error"));
    // Layouts are recalculated through the event queue, so the widths are read only after the
    // marks' new texts have been taken into account.
    settle();

    QStringList cut;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // An empty label has nothing to cut off, whereas push buttons are measured whatever they
        // show.
        const bool hasText = (qobject_cast<QLabel *>(widget) && !qobject_cast<QLabel *>(widget)->text().isEmpty())
            || qobject_cast<QPushButton *>(widget);
        if (!hasText || !widget->isVisible())
            continue;
        if (widget->width() < widget->sizeHint().width())
            cut.append(QStringLiteral("%1 (%2 < %3)")
                           .arg(widget->objectName())
                           .arg(widget->width())
                           .arg(widget->sizeHint().width()));
    }
    // Every menu of the menu bar is shown, none folded away behind its extension.
    const QMenuBar *bar = window->menuBar();
    for (QAction *menu : bar->actions()) {
        // An entry folded behind the extension has an empty rectangle. right() is the last pixel
        // inside the entry, so in a bar 300 pixels wide 299 still fits and 300 does not.
        const QRect place = bar->actionGeometry(menu);
        if (place.isEmpty() || place.right() >= bar->width())
            cut.append(QStringLiteral("menu %1 (%2 > %3)").arg(menu->text()).arg(place.right()).arg(bar->width()));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void TestLanguage::rowZeroWidths_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<DrillSettings>("settings");
    for (const char *code : { "en", "cs", "ru" }) {
        for (int base = 2; base <= 36; ++base) {
            // The destination is 10 except for source base 10, which goes to 2, so the two bases
            // differ in each row. Three languages, 35 bases and two ranges make 210 rows.
            const int destination = base == 10 ? 2 : 10;
            QTest::addRow("%s, base %d, narrow", code, base)
                << QString::fromLatin1(code) << record(base, destination, 0, 255);
            QTest::addRow("%s, base %d, wide", code, base)
                << QString::fromLatin1(code) << record(base, destination, 0, 65535);
        }
    }
}

// The task, answer and result columns get the widths that their widest texts
// take in a label or field of their own, pixel for pixel, at start-up, after
// a language switch and after new settings.
void TestLanguage::rowZeroWidths()
{
    QFETCH(QString, code);
    QFETCH(DrillSettings, settings);

    const auto rowZero = [this] {
        return QList<int> { widget<QLabel>("taskLabel0")->minimumWidth(),
            widget<QLineEdit>("answerEdit0")->minimumWidth(), widget<QLabel>("resultLabel0")->minimumWidth() };
    };
    // One reference serves all three stages. Its minimum widths only grow, so it has to go through
    // the same languages and settings in the same order as the window; a new one for the last
    // stage would forget a wider text seen earlier.
    RowZeroReference reference(*window);
    reference.fit(DrillSettings(), inLanguage(checkedCode(), "not checking"));
    QCOMPARE(rowZero(), reference.minimumWidths());

    choose(code);
    // Only the language has changed so far, so the task column is still measured with the default
    // settings.
    reference.fit(DrillSettings(), inLanguage(code, "not checking"));
    QCOMPARE(rowZero(), reference.minimumWidths());

    useSettings(*root, settings);
    retranslate();
    reference.fit(settings, inLanguage(code, "not checking"));
    QCOMPARE(rowZero(), reference.minimumWidths());
}

void TestLanguage::decimalSeparator_data()
{
    // "shown" is 1.5 as the language writes it, "other" the same number with the separator that it
    // does not write.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("other");
    QTest::newRow("English") << "en"
                             << "1.5"
                             << "1,5";
    QTest::newRow("Czech") << "cs"
                           << "1,5"
                           << "1.5";
    QTest::newRow("Russian") << "ru"
                             << "1,5"
                             << "1.5";
}

// Numbers with a point are written with the separator of the window's
// language, in the tasks and in the corrections, and either is taken in an
// answer. Every task of the range is 1.5 in Q4.4.
void TestLanguage::decimalSeparator()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QFETCH(QString, other);
    // With equal limits each task has the value 0x18, which is 24. Four of its bits stand after
    // the point, so it reads as 24 / 16 = 1.5.
    DrillSettings toBinary = record(10, 2, 0x18, 0x18);
    toBinary.pointForm = PointForm::FixedPoint;
    DrillSettings toDecimal = toBinary;
    // Swapping the bases turns the drill around: the number with the point is now the answer, not
    // the task.
    std::swap(toDecimal.baseSource, toDecimal.baseDestination);

    choose(QStringLiteral("en"));
    choose(code);
    useSettings(*root, toBinary);
    clickStart();
    QCOMPARE(taskLabel(0)->text(), shown);
    clickStop();

    useSettings(*root, toDecimal);
    clickStart();
    // Row 0 is answered with the separator that is foreign to the language and must still be
    // marked right.
    answerEdit(0)->setText(other);
    // 24 is the bit pattern read as a whole number, not 1.5. It is therefore wrong and gives row 1
    // the correction that is checked below.
    answerEdit(1)->setText(QStringLiteral("24"));
    check();
    QCOMPARE(resultLabel(0)->text(), inLanguage(code, "Ok"));
    const QString correction = resultLabel(1)->toolTip();
    QVERIFY2(correction.contains(shown) && !correction.contains(other), qPrintable(correction));
}

// The first entry of an answer field's context menu, without its shortcut.
QString TestLanguage::undoText() const
{
    // The field creates the menu for its caller, who has to delete it; the smart pointer does so
    // on return.
    const std::unique_ptr<QMenu> menu(widget<QLineEdit>("answerEdit0")->createStandardContextMenu());
    const QList<QAction *> actions = menu->actions();
    // Qt puts the shortcut after a tab in the entry's text, so "&Undo" followed by a tab and
    // "Ctrl+Z" is cut down to "&Undo".
    return actions.isEmpty() ? QStringLiteral("no context menu")
                             : actions.first()->text().section(QLatin1Char('\t'), 0, 0);
}

// The Cancel button of the name prompt that Save As opens in the preset dialog.
QString TestLanguage::namePromptCancelText()
{
    // This text stays if the prompt does not open, so the caller's comparison fails with a
    // readable reason.
    QString seen = QStringLiteral("no name prompt");
    inPresetDialog([&seen](PresetConfDlg *shown) {
        // The answer has to be in place before the click, because the click does not return while
        // the modal prompt is open. Rejecting the prompt from inside is what lets it return.
        ModalAnswer<QInputDialog> prompt([&seen](QInputDialog *asked) {
            const auto *buttons = asked->findChild<QDialogButtonBox *>();
            const QPushButton *cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
            seen = cancel ? cancel->text() : QStringLiteral("no Cancel button");
            asked->reject();
        });
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("saveAsButton")), Qt::LeftButton);
    });
    return seen;
}

// As with the name prompt, the handler is set up before the action opens the modal box; it notes
// the title and then closes the box so that trigger can return.
QString TestLanguage::aboutQtTitle()
{
    QString seen = QStringLiteral("no About Qt box");
    ModalAnswer<QMessageBox> closeIt([&seen](QMessageBox *box) {
        seen = box->windowTitle();
        box->done(0);
    });
    widget<QAction>("aboutQtAction")->trigger();
    return seen;
}

void TestLanguage::qtTexts_data()
{
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("Russian, then English") << QStringList { "ru", "en" };
    QTest::newRow("Czech, then English") << QStringList { "cs", "en" };
    QTest::newRow("Czech, then Russian") << QStringList { "cs", "ru" };
    QTest::newRow("English, then Czech") << QStringList { "en", "cs" };
}

// Qt's own texts follow every switch: dialog buttons, the context menu of an
// answer field and the About Qt box.
void TestLanguage::qtTexts()
{
    QFETCH(QStringList, codes);

    for (const QString &code : codes) {
        choose(code);
        const QString expectedUndo = inQtLanguage(code, "QLineEdit", "&Undo");
        // Standard dialog buttons take their captions from the context "QPlatformTheme", not from
        // the dialog that shows them.
        const QString expectedCancel = inQtLanguage(code, "QPlatformTheme", "Cancel");
        // For Czech and Russian the expected texts must differ from the English source. If they
        // were the same, the comparisons below could pass although Qt's texts had not been
        // switched.
        if (code != QLatin1String("en")) {
            QVERIFY2(expectedUndo != QLatin1String("&Undo"), qPrintable(expectedUndo));
            QVERIFY2(expectedCancel != QLatin1String("Cancel"), qPrintable(expectedCancel));
        }
        QCOMPARE(undoText(), expectedUndo);
        QCOMPARE(namePromptCancelText(), expectedCancel);
        QCOMPARE(aboutQtTitle(), inQtLanguage(code, "QMessageBox", "About Qt"));
    }
}

GUI_TEST_MAIN_IN(TestLanguage, SuiteLocale::AsStarted)

#include "tst_language.moc"
