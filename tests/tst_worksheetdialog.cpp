// SPDX-License-Identifier: GPL-3.0-or-later
#include "fulldisk.h"
#include "guitestbase.h"
#include "markcolours.h"
#include "messagebox.h"
#include "palettes.h"
#include "pdftools.h"
#include "worksheetdialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <memory>

namespace {

// Drives the worksheet dialog through its named child widgets and its saveTo, saveQuestionsTo and
// readClassList methods, then checks the files written, the labels and the warnings. The dialog
// helper builds a dialog from the settings below and child picks out its controls; the last two
// tests open it from the main window's menu action instead. A MessageBox::Script on the stack
// takes the file questions and the warnings: an answer must be queued before the click that asks
// for it, and the script is read back afterwards. Files go to the scratch folder, which several
// tests need to find empty at the start. A test with a _data twin runs once per row.
const DrillSettings bytes = record(16, 2, 0, 65535, false, true);

// What the desktop is asked to open.
class Opener : public QObject
{
    Q_OBJECT

public:
    Opener()
    {
        // Qt hands file URLs given to openUrl to this object's slot, found by its name as a
        // string, so renaming open() breaks the link without a compile error. While the handler is
        // set, no real viewer starts.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    ~Opener() override
    {
        // The handler is set for the whole process; unsetting it here limits the catch to the
        // scope of one Opener.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
    // In the order of opening, with repeats kept, so the size counts how often something was
    // opened.
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url)
    {
        opened.append(url);
    }
};

// The environment's paper for as long as it lives.
class PaperLocale
{
public:
    // The old value is read in the initialiser list, before the body overwrites it. A variable
    // that was unset reads as empty and is put back as empty, which the C library treats like an
    // unset LC_ALL.
    explicit PaperLocale(const char *locale)
        : saved(qgetenv("LC_ALL"))
    {
        qputenv("LC_ALL", locale);
    }
    ~PaperLocale()
    {
        qputenv("LC_ALL", saved);
    }

private:
    const QByteArray saved;
};

// A class list as a teacher writes one: quotes for a comma, Cyrillic, a heading.
const QByteArray classFile
    = "# 7.B\nAnn Lee,2024-17\n\"Nov\xC3\xA1k, Ji\xC5\x99\xC3\xAD\",2024-18\n"
      "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB0\n";

// True when the file opens and takes the whole content; an older file is cut to nothing first. The
// file is closed on return, so a dialog or readAll can read it straight after.
bool writeAll(const QString &file, const QByteArray &content)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// with content they expect to be there.
QByteArray readAll(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A label as a screen reader says it: no mnemonic, no colon.
QString plain(QString text)
{
    // "Number of &tasks:" becomes "Number of tasks:" here and "Number of tasks" on the next line.
    // A text with neither mark, such as "Close", comes back unchanged.
    text.remove(QLatin1Char('&'));
    return text.endsWith(QLatin1Char(':')) ? text.chopped(1) : text;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase, and feeds
// each row of a _data slot to the slot it is named after. The base class is told to open no main
// window; the tests that need one call newWindow themselves.
class TestWorksheetDialog : public GuiTestBase
{
    Q_OBJECT

public:
    TestWorksheetDialog()
        : GuiTestBase(Window::None)
    {
    }

private slots:
    void initTestCase() override;
    void defaults();
    void freshSeedEachTime();
    void paperFromLocale_data();
    void paperFromLocale();
    void savesWhatTheControlsSay();
    void savesThroughTheFileDialog();
    void failedSaveWarnsAndKeepsTheFile();
    void savesQuestions_data();
    void savesQuestions();
    void failedQuestionsWarn_data();
    void failedQuestionsWarn();
    void readsClassList_data();
    void readsClassList();
    void savesTheClassSet();
    void classSetNotWrittenWhereTheMarksCannotGo();
    void classMarksFailAfterTheSheets();
    void classListNotWrittenOver_data();
    void classListNotWrittenOver();
    void keyboard();
    void accessibleNames();
    void palettes_data();
    void palettes();
    void translated_data();
    void translated();
    void fromThePracticeMenu_data();
    void fromThePracticeMenu();
    void inTheWindowsLanguage();

private:
    // The SettingsInForce is gone when this returns, so the dialog may use the pointer it gets
    // only while it is being constructed. The locale is passed as English, so that expected texts
    // do not hang on the environment.
    std::unique_ptr<WorksheetDialog> dialog(
        const DrillSettings &settings = bytes, const QString &preset = QStringLiteral("Bytes"))
    {
        SettingsInForce inForce;
        inForce.setPreset(preset, settings);
        return std::make_unique<WorksheetDialog>(&inForce, QLocale(QLocale::English));
    }
    // Finds a control by type and object name. A miss ends the whole program through qFatal
    // instead of failing one test, which lets callers use the pointer without a null check. The
    // dialog owns the control, so the pointer is good for as long as the dialog lives.
    template<class T> static T *child(const WorksheetDialog &shown, const char *name)
    {
        T *found = shown.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("The dialog has no %s named %s", T::staticMetaObject.className(), name);
        return found;
    }
};

void TestWorksheetDialog::initTestCase()
{
    // The base class's own setup has to run as well, since this override replaces it.
    GuiTestBase::initTestCase();
    // A failure in initTestCase makes Qt Test leave out the test functions, so a missing PDF tool
    // is reported once here and not as a row of puzzling failures later.
    const QString missing = PdfTools::missing();
    if (!missing.isEmpty())
        QFAIL(qPrintable(missing));
}

void TestWorksheetDialog::defaults()
{
    const auto shown = dialog();
    // The worksheet is what would be saved; the checks below compare it with the settings handed
    // in and then with what the controls show.
    const Worksheet sheet = shown->worksheet();
    QCOMPARE(sheet.settings, bytes);
    QCOMPARE(sheet.presetName, QStringLiteral("Bytes"));
    QCOMPARE(sheet.taskCount, 40);
    QCOMPARE(sheet.key, Worksheet::Key::Answers);
    QCOMPARE(sheet.shownTitle(), QStringLiteral("Bytes: base 16 to base 2"));
    const auto *tasks = child<QSpinBox>(*shown, "tasksSpin");
    QCOMPARE(tasks->minimum(), 1);
    QCOMPARE(tasks->maximum(), 200);
    const auto *seed = child<QSpinBox>(*shown, "seedSpin");
    QCOMPARE(seed->value(), int(sheet.seed));
    // A drawn seed lies from 1 to 999999, while the box lets the teacher type up to
    // Worksheet::maxSeed, so the two limits are checked apart.
    QVERIFY(seed->value() >= 1 && seed->value() < 1000000);
    QCOMPARE(seed->maximum(), int(Worksheet::maxSeed));
    QCOMPARE(child<QLineEdit>(*shown, "titleEdit")->text(), QStringLiteral("Bytes: base 16 to base 2"));
    QCOMPARE(child<QComboBox>(*shown, "keyCombo")->count(), 3);
    QVERIFY(child<QCheckBox>(*shown, "openCheck")->isChecked());
    const QString summary = child<QLabel>(*shown, "summaryLabel")->text();
    // Looks for parts and not for the whole sentence, so the wording between them may change.
    for (const char *part : { "Bytes", "base 16 to base 2", "numbers 0 to 65535", "bytes exchanged" })
        QVERIFY2(summary.contains(QLatin1String(part)), qPrintable(summary));
}

// A new seed each time the dialog opens, and on New Seed.
void TestWorksheetDialog::freshSeedEachTime()
{
    QSet<int> seeds;
    // The temporary dialog lives until the end of the full expression, long enough for the value
    // to be read from its spin box.
    for (int i = 0; i < 4; ++i)
        seeds.insert(child<QSpinBox>(*dialog(), "seedSpin")->value());
    // Two different seeds among the four are enough: draws may repeat by chance, and asking for
    // four distinct ones could fail without cause.
    QVERIFY(seeds.size() > 1);
    const auto shown = dialog();
    auto *seed = child<QSpinBox>(*shown, "seedSpin");
    // Starts with the seed shown at opening, so a button that keeps giving that same number leaves
    // the set at one and fails.
    QSet<int> renewed { seed->value() };
    for (int i = 0; i < 4; ++i) {
        child<QPushButton>(*shown, "newSeedButton")->click();
        renewed.insert(seed->value());
    }
    QVERIFY(renewed.size() > 1);
}

void TestWorksheetDialog::paperFromLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("paper");
    QTest::newRow("United States") << QByteArray("en_US.UTF-8") << QStringLiteral("Letter");
    QTest::newRow("Canada") << QByteArray("fr_CA.UTF-8") << QStringLiteral("Letter");
    QTest::newRow("Czechia") << QByteArray("cs_CZ.UTF-8") << QStringLiteral("A4");
    QTest::newRow("United Kingdom") << QByteArray("en_GB.UTF-8") << QStringLiteral("A4");
    // The C locale names no country, so this row fixes the fallback paper.
    QTest::newRow("C") << QByteArray("C") << QStringLiteral("A4");
}

void TestWorksheetDialog::paperFromLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, paper);
    // Has to be set before the dialog is built on the next line, and is put back at the end of the
    // scope even when the comparison fails and returns early. The dialog gets the same English
    // QLocale in each row, so the paper can differ only through the environment.
    const PaperLocale in(locale.constData());
    QCOMPARE(child<QComboBox>(*dialog(), "paperCombo")->currentText(), paper);
}

void TestWorksheetDialog::savesWhatTheControlsSay()
{
    const auto shown = dialog();
    child<QSpinBox>(*shown, "tasksSpin")->setValue(12);
    child<QSpinBox>(*shown, "seedSpin")->setValue(4711);
    child<QLineEdit>(*shown, "titleEdit")->setText(QStringLiteral("Quiz 3"));
    auto *key = child<QComboBox>(*shown, "keyCombo");
    // Looked up by the enum value stored with the entry, so the test holds whatever the order or
    // the wording of the entries.
    key->setCurrentIndex(key->findData(int(Worksheet::Key::Steps)));
    auto *paper = child<QComboBox>(*shown, "paperCombo");
    paper->setCurrentIndex(paper->findData(int(Worksheet::Paper::Letter)));

    // In place before the first save, as the dialog opens the PDF by default and a real viewer
    // would start otherwise.
    const Opener opener;
    const QString file = scratch().filePath(QStringLiteral("quiz.pdf"));
    QVERIFY(shown->saveTo(file));
    QCOMPARE(opener.opened, QList<QUrl> { QUrl::fromLocalFile(file) });
    QVERIFY(child<QLabel>(*shown, "noteLabel")->text().contains(file));

    // From here on the finished PDF is read back, which shows that the controls' values reached
    // the paper and not just the worksheet object.
    QVERIFY(PdfTools::pageSize(file).endsWith(QLatin1String("(letter)")));
    const QString text = PdfTools::layoutText(file);
    QVERIFY(text.contains(QLatin1String("Quiz 3")));
    QVERIFY(text.contains(QLatin1String("seed 4711")));
    QVERIFY(text.contains(QLatin1String("Right answer:")));
    // Task 12 present and task 13 absent pins the count to the 12 set above.
    QVERIFY(text.contains(QLatin1String("12. ")));
    QVERIFY(!text.contains(QLatin1String("13. ")));

    // Nothing is opened when the teacher does not ask for it.
    child<QCheckBox>(*shown, "openCheck")->setChecked(false);
    QVERIFY(shown->saveTo(file));
    // Still the one URL from the first save, although the second save succeeded too.
    QCOMPARE(opener.opened.size(), 1);
}

void TestWorksheetDialog::savesThroughTheFileDialog()
{
    const auto shown = dialog();
    child<QCheckBox>(*shown, "openCheck")->setChecked(false);
    const QString file = scratch().filePath(QStringLiteral("sheet.pdf"));
    {
        // No answer is queued, which stands for a teacher who cancels the file dialog: the
        // question is asked and counted as unanswered, no file appears, and cancelling is no
        // failure to warn about. The braces end this script before the next one begins.
        MessageBox::Script script;
        child<QPushButton>(*shown, "saveButton")->click();
        QCOMPARE(script.questions, QStringList { QStringLiteral("Save Worksheet") });
        QCOMPARE(script.unanswered, 1);
        QVERIFY(!QFile::exists(file));
        QVERIFY(script.warnings.isEmpty());
    }
    MessageBox::Script script;
    // Queued before the click, because the question is asked and answered while click() runs.
    script.answer(file);
    child<QPushButton>(*shown, "saveButton")->click();
    QVERIFY(script.warnings.isEmpty());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith("%PDF-"));
}

void TestWorksheetDialog::failedSaveWarnsAndKeepsTheFile()
{
    const auto shown = dialog();
    const QString file = scratch().filePath(QStringLiteral("sheet.pdf"));
    {
        // The braces close the file, so its text is on disk before the saves are tried.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("last week's\n");
    }
    // The second target uses the existing file as if it were a folder, so it cannot be created
    // even with room to spare. Both ways of failing must give the same kind of warning.
    for (const QString &target : { file, file + QStringLiteral("/inside.pdf") }) {
        MessageBox::Script script;
        {
            // Lives for the save alone; the checks after the brace run without it.
            const FullDisk full(1024);
            QVERIFY(!shown->saveTo(target));
        }
        QCOMPARE(script.warnings.size(), 1);
        QCOMPARE(script.warnings[0].title, QStringLiteral("Save Worksheet"));
        QVERIFY2(script.warnings[0].text.contains(target), qPrintable(script.warnings[0].text));
        QVERIFY(script.warnings[0].text.contains(QLatin1String("Nothing has been changed there.")));
        // The note is where a success is told, so it has to stay empty after a failure.
        QVERIFY(child<QLabel>(*shown, "noteLabel")->text().isEmpty());
    }
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // Read after both failed saves, so neither may have emptied or partly overwritten the old
    // file.
    QCOMPARE(in.readAll(), QByteArray("last week's\n"));
}

void TestWorksheetDialog::savesQuestions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("GIFT") << QStringLiteral("quiz.gift") << QStringLiteral("// Bytes · base 16 to base 2");
    // Both .gift and .txt lead to GIFT, hence the same first line in the two rows.
    QTest::newRow("GIFT as text") << QStringLiteral("quiz.txt") << QStringLiteral("// Bytes · base 16 to base 2");
    QTest::newRow("Moodle XML") << QStringLiteral("quiz.xml") << QStringLiteral("<?xml version=\"1.0\"");
}

// The file dialog offers both formats; the name's extension chooses one; the
// questions are the sheet's tasks of the dialog's count and seed.
void TestWorksheetDialog::savesQuestions()
{
    QFETCH(QString, name);
    QFETCH(QString, firstLine);
    const auto shown = dialog();
    child<QSpinBox>(*shown, "tasksSpin")->setValue(7);
    child<QSpinBox>(*shown, "seedSpin")->setValue(4711);
    const QString file = scratch().filePath(name);
    MessageBox::Script script;
    script.answer(file);
    child<QPushButton>(*shown, "saveQuestionsButton")->click();
    QCOMPARE(script.questions, QStringList { QStringLiteral("Save Questions") });
    // Filters are parted by two semicolons in Qt's form; the GIFT entry covers both of its
    // extensions.
    QCOMPARE(script.filters,
        QStringList { QStringLiteral("GIFT files for Moodle (*.gift *.txt);;Moodle XML files (*.xml)") });
    QVERIFY(script.warnings.isEmpty());
    // Decoded as UTF-8 because the expected first line of GIFT holds a middle dot outside ASCII.
    const QString written = QString::fromUtf8(readAll(file));
    QVERIFY2(written.startsWith(firstLine), qPrintable(written.left(200)));
    // A question's identifier ends in the seed and its number, so 7 tasks of seed 4711 end at
    // radixia-4711-7 and the one ending in 8 must be missing.
    QVERIFY(written.contains(QLatin1String("radixia-4711-7")));
    QVERIFY(!written.contains(QLatin1String("radixia-4711-8")));
    QCOMPARE(child<QLabel>(*shown, "noteLabel")->text(),
        QStringLiteral("Saved 7 questions to %1, for Moodle's question bank import.").arg(file));
}

void TestWorksheetDialog::failedQuestionsWarn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Refused for its extension, with a reason that lists the ones accepted.
    QTest::newRow("no format of Moodle's") << QStringLiteral("quiz.pdf") << QStringLiteral(".gift, .txt or .xml");
    QTest::newRow("a file where the folder goes")
        << QStringLiteral("plain/quiz.xml") << QStringLiteral("Not a directory");
}

void TestWorksheetDialog::failedQuestionsWarn()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // A plain file that the second row's name, plain/quiz.xml, treats as a folder; the reason
    // expected there is the system's text for that error. The first row does not use it.
    QVERIFY(writeAll(scratch().filePath(QStringLiteral("plain")), "a plain file\n"));
    const auto shown = dialog();
    const QString file = scratch().filePath(name);
    MessageBox::Script script;
    // Called directly, since the name is the point here and not the file dialog; the script is
    // there to take the warning.
    QVERIFY(!shown->saveQuestionsTo(file));
    QCOMPARE(script.warnings.size(), 1);
    QCOMPARE(script.warnings[0].title, QStringLiteral("Save Questions"));
    QVERIFY2(script.warnings[0].text.contains(file) && script.warnings[0].text.contains(reason),
        qPrintable(script.warnings[0].text));
    QVERIFY(!QFile::exists(file));
    QVERIFY(child<QLabel>(*shown, "noteLabel")->text().isEmpty());
}

void TestWorksheetDialog::readsClassList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("pupils");
    // LIST stands for the full path of the class list, which is known only once the scratch folder
    // exists; the test puts the path in.
    QTest::addColumn<QString>("said");

    QTest::newRow("three pupils") << classFile << 3
                                  << QStringLiteral("Pupils in LIST: 3, a sheet each, and a CSV file of their marks "
                                                    "beside the PDF.");
    QTest::newRow("lines not read")
        << QByteArray("Ann\n\"Bob, 7\nCyril\nDora,1,2\n") << 2
        << QStringLiteral("Pupils in LIST: 2, a sheet each, and a CSV file of their marks beside the PDF. Not read, "
                          "and so without a sheet: line 2: a quote is opened and not closed; line 4: more than a name "
                          "and an ID number.");
    // The file opens, but its one line is a heading, so it names nobody.
    QTest::newRow("no pupil") << QByteArray("# to come\n") << 0
                              << QStringLiteral("The class list LIST cannot be used: the class list names no pupil. "
                                                "One sheet is saved for everyone.");
    // Empty content means that the test writes no file at all, so the path leads nowhere.
    QTest::newRow("no such file") << QByteArray() << 0
                                  << QStringLiteral("The class list LIST cannot be used: there is no class list LIST. "
                                                    "One sheet is saved for everyone.");
}

// What the dialog says of a class list; one that cannot be used leaves one sheet.
void TestWorksheetDialog::readsClassList()
{
    QFETCH(QByteArray, content);
    QFETCH(int, pupils);
    QFETCH(QString, said);
    const QString list = scratch().filePath(QStringLiteral("7b.csv"));
    if (!content.isEmpty())
        QVERIFY(writeAll(list, content));
    const auto shown = dialog();
    // A class read before is let go of for one that cannot be used.
    const QString earlier = scratch().filePath(QStringLiteral("earlier.csv"));
    QVERIFY(writeAll(earlier, "Zoe\n"));
    // Gives the dialog a class of one, Zoe. For the rows with 0 pupils this shows that the old
    // class is dropped and does not linger behind the message.
    QVERIFY(shown->readClassList(earlier));
    MessageBox::Script script;
    script.answer(list);
    child<QPushButton>(*shown, "classButton")->click();
    QCOMPARE(script.questions, QStringList { QStringLiteral("Class List") });
    QCOMPARE(shown->pupils().size(), pupils);
    // replace() edits in place, so it works on a copy of the row's text. It swaps each LIST, which
    // matters for the missing file, where the path is told twice.
    QCOMPARE(child<QLabel>(*shown, "classLabel")->text(), QString(said).replace(QLatin1String("LIST"), list));
    // There is a class to go without only when at least one pupil was read.
    QCOMPARE(child<QPushButton>(*shown, "withoutClassButton")->isEnabled(), pupils > 0);
    QVERIFY(script.warnings.isEmpty());
}

// Save PDF writes a sheet for every pupil and their marks beside it; the seed
// deals the pupils' sheets, so the same seed makes the same set.
void TestWorksheetDialog::savesTheClassSet()
{
    const QString list = scratch().filePath(QStringLiteral("7b.csv"));
    QVERIFY(writeAll(list, classFile));
    const auto shown = dialog();
    child<QCheckBox>(*shown, "openCheck")->setChecked(false);
    child<QSpinBox>(*shown, "tasksSpin")->setValue(6);
    child<QSpinBox>(*shown, "seedSpin")->setValue(1234);
    QVERIFY(shown->readClassList(list));
    // A copy of the pupils as dealt by seed 1234, kept to compare with after the seed box has
    // moved on.
    const QList<ClassList::Pupil> dealt = shown->pupils();
    QCOMPARE(dealt.size(), 3);
    // The quotes keep the comma inside the name, and the UTF-8 bytes of the file come out as the
    // right letters.
    QCOMPARE(dealt[1].name, QStringLiteral("Novák, Jiří"));
    QVERIFY(dealt[0].seed != dealt[1].seed && dealt[1].seed != dealt[2].seed);

    const QString file = scratch().filePath(QStringLiteral("7b.pdf"));
    // The marks go beside the PDF under its base name: 7b.pdf gives 7b-marks.csv.
    const QString marks = scratch().filePath(QStringLiteral("7b-marks.csv"));
    QVERIFY(shown->saveTo(file));
    QVERIFY2(child<QLabel>(*shown, "noteLabel")->text().endsWith(QStringLiteral("The marks are in %1.").arg(marks)),
        qPrintable(child<QLabel>(*shown, "noteLabel")->text()));
    const QStringList pages = PdfTools::pages(PdfTools::layoutText(file));
    // Three sheets come first and three keys after them, one page each at 6 tasks, so pupil i has
    // the sheet on page i and the key on page i + 3.
    QCOMPARE(pages.size(), 6);
    for (int i = 0; i < 3; ++i) {
        // The name is escaped so that no character of it acts as a pattern, and " +" allows for
        // the run of spaces that the layout leaves between the fields.
        QVERIFY2(pages[i].contains(QRegularExpression(
                     QStringLiteral("Name: +%1 +Date:").arg(QRegularExpression::escape(dealt[i].name)))),
            qPrintable(pages[i].left(300)));
        QVERIFY(pages[i].contains(QStringLiteral("seed %1").arg(dealt[i].seed)));
        QVERIFY(pages[i + 3].contains(QStringLiteral("Key: %1 · seed %2").arg(dealt[i].name).arg(dealt[i].seed)));
    }
    // One full row: the name quoted for its comma, the ID number, the pupil's own seed, the 6
    // tasks, and an empty last field for the mark. The line ends in CR and LF.
    QVERIFY(readAll(marks).contains(QStringLiteral("\"Novák, Jiří\",2024-18,%1,6,\r\n").arg(dealt[1].seed).toUtf8()));

    // Another seed another set; the seed again the same set.
    child<QSpinBox>(*shown, "seedSpin")->setValue(1235);
    // The pupils are dealt again from the new seed without the list being read a second time.
    QVERIFY(shown->pupils()[0].seed != dealt[0].seed);
    child<QSpinBox>(*shown, "seedSpin")->setValue(1234);
    const QString again = scratch().filePath(QStringLiteral("again.pdf"));
    QVERIFY(shown->saveTo(again));
    // Compares the laid-out content of the two PDFs, so the different file names do not matter.
    QCOMPARE(PdfTools::layoutBytes(again), PdfTools::layoutBytes(file));
    QCOMPARE(readAll(scratch().filePath(QStringLiteral("again-marks.csv"))), readAll(marks));

    // Without the class, one sheet and no marks.
    child<QPushButton>(*shown, "withoutClassButton")->click();
    const QString one = scratch().filePath(QStringLiteral("one.pdf"));
    QVERIFY(shown->saveTo(one));
    // One sheet and its key.
    QCOMPARE(PdfTools::pageCount(one), 2);
    QVERIFY(!QFile::exists(scratch().filePath(QStringLiteral("one-marks.csv"))));
    QCOMPARE(child<QLabel>(*shown, "classLabel")->text(), QStringLiteral("No class list: one sheet for everyone."));
}

// A folder where the marks go: refused before the sheets are written.
void TestWorksheetDialog::classSetNotWrittenWhereTheMarksCannotGo()
{
    const QString list = scratch().filePath(QStringLiteral("7b.csv"));
    QVERIFY(writeAll(list, classFile));
    // A folder under the very name that saving to 7b.pdf gives the marks, so they cannot be
    // written there.
    QVERIFY(QDir(scratch().path()).mkdir(QStringLiteral("7b-marks.csv")));
    const QString file = scratch().filePath(QStringLiteral("7b.pdf"));
    // Known text in the PDF's place: if the sheets were written before the marks' place was
    // checked, the last comparison would find it gone.
    QVERIFY(writeAll(file, "last week's\n"));
    const auto shown = dialog();
    QVERIFY(shown->readClassList(list));
    MessageBox::Script script;
    QVERIFY(!shown->saveTo(file));
    QCOMPARE(script.warnings.size(), 1);
    QVERIFY2(script.warnings[0].text.contains(QLatin1String("stands where the marks go")),
        qPrintable(script.warnings[0].text));
    QCOMPARE(readAll(file), QByteArray("last week's\n"));
}

// The warning tells that the sheets are saved and their marks are not.
void TestWorksheetDialog::classMarksFailAfterTheSheets()
{
    const QString list = scratch().filePath(QStringLiteral("7b.csv"));
    QVERIFY(writeAll(list, classFile));
    const QString marks = scratch().filePath(QStringLiteral("7b-marks.csv"));
    // The path exists on Linux; elsewhere the test is skipped, as it has no other way to make just
    // the marks fail.
    if (!QFileInfo(QStringLiteral("/proc/version")).isFile())
        QSKIP("no /proc/version, a file beside which nothing can be written");
    // Unlike a folder, the link leads to a regular file, so the check made before the sheets lets
    // it pass and the failure comes when the marks are written, after the PDF.
    QVERIFY(QFile::link(QStringLiteral("/proc/version"), marks));
    const auto shown = dialog();
    child<QCheckBox>(*shown, "openCheck")->setChecked(false);
    QVERIFY(shown->readClassList(list));
    const QString file = scratch().filePath(QStringLiteral("7b.pdf"));
    MessageBox::Script script;
    // False although the PDF is there: success means that both the sheets and the marks were
    // written.
    QVERIFY(!shown->saveTo(file));
    QCOMPARE(script.warnings.size(), 1);
    QVERIFY2(script.warnings[0].text.startsWith(
                 QStringLiteral("The sheets are saved to %1, but their marks could not be written to %2: ")
                     .arg(file, marks)),
        qPrintable(script.warnings[0].text));
    QVERIFY(readAll(file).startsWith("%PDF-"));
    QVERIFY(child<QLabel>(*shown, "noteLabel")->text().isEmpty());
}

void TestWorksheetDialog::classListNotWrittenOver_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("pdf");
    QTest::newRow("the sheets") << QStringLiteral("7b.csv") << QStringLiteral("7b.csv");
    // Saving to 7b.pdf puts the marks in 7b-marks.csv, which here is the class list itself.
    QTest::newRow("the marks") << QStringLiteral("7b-marks.csv") << QStringLiteral("7b.pdf");
}

// A PDF named after the class list would take its place, or its marks would:
// refused, and the class list kept.
void TestWorksheetDialog::classListNotWrittenOver()
{
    QFETCH(QString, list);
    QFETCH(QString, pdf);
    QVERIFY(writeAll(scratch().filePath(list), classFile));
    const auto shown = dialog();
    QVERIFY(shown->readClassList(scratch().filePath(list)));
    MessageBox::Script script;
    QVERIFY(!shown->saveTo(scratch().filePath(pdf)));
    QCOMPARE(script.warnings.size(), 1);
    QVERIFY2(script.warnings[0].text.contains(QLatin1String("would be written over the class list")),
        qPrintable(script.warnings[0].text));
    QCOMPARE(readAll(scratch().filePath(list)), classFile);
    // The list is the one file in the folder, so the refused save left neither a PDF nor a partial
    // file behind. This needs a folder that was empty when the row began.
    QCOMPARE(QDir(scratch().path()).entryList(QDir::Files), QStringList { list });
}

// Tab walks the controls in the order they are read; each label's mnemonic
// takes the focus to its control; Return saves and Escape closes.
void TestWorksheetDialog::keyboard()
{
    const auto shown = dialog();
    shown->show();
    shown->activateWindow();
    // Without an active window the application has no focus widget, and the lines below would use
    // a null pointer.
    QVERIFY(QTest::qWaitForWindowActive(shown.get()));
    // withoutClassButton is missing here because it is disabled until a class is read, and Tab
    // passes over disabled controls. It is checked further down.
    const char *order[] = { "tasksSpin", "seedSpin", "newSeedButton", "titleEdit", "keyCombo", "paperCombo",
        "classButton", "openCheck", "saveQuestionsButton", "saveButton", "closeButton" };
    QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(order[0]));
    for (size_t i = 1; i < std::size(order); ++i) {
        // Sent to whichever control has the focus now, so one wrong step shows up at the place
        // where the order breaks.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(order[i]));
    }

    // The letters are those marked with & in the English labels, such as E in "S&eed:"; the label
    // passes the focus on to its control.
    const struct
    {
        Qt::Key key;
        const char *target;
    } mnemonics[] = { { Qt::Key_T, "tasksSpin" }, { Qt::Key_E, "seedSpin" }, { Qt::Key_I, "titleEdit" },
        { Qt::Key_K, "keyCombo" }, { Qt::Key_P, "paperCombo" } };
    for (const auto &mnemonic : mnemonics) {
        QTest::keyClick(QApplication::focusWidget(), mnemonic.key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(mnemonic.target));
    }

    // With nothing queued, the save that Return asks for is cancelled, so no PDF is written and
    // the dialog stays open.
    MessageBox::Script script;
    child<QLineEdit>(*shown, "titleEdit")->setFocus();
    QTest::keyClick(child<QLineEdit>(*shown, "titleEdit"), Qt::Key_Return);
    QCOMPARE(script.questions, QStringList { QStringLiteral("Save Worksheet") });
    // The class list and the questions by their mnemonics; Without Class once there is a class to go without.
    const QString list = scratch().filePath(QStringLiteral("7b.csv"));
    QVERIFY(writeAll(list, classFile));
    // One answer for the next question, the class list; the questions' file dialog after it finds
    // none and is cancelled.
    script.answer(list);
    // A button's mnemonic presses it and lets it go on the next turns of the event loop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    // The second question, after the one Return raised.
    QTRY_COMPARE(script.questions.size(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    QTRY_COMPARE(script.questions.size(), 3);
    QCOMPARE(script.questions,
        (QStringList {
            QStringLiteral("Save Worksheet"), QStringLiteral("Class List"), QStringLiteral("Save Questions") }));
    QCOMPARE(shown->pupils().size(), 3);
    // With a class read the button is enabled, so Tab from the class list now stops at it, where
    // the walk above went straight to openCheck.
    child<QPushButton>(*shown, "classButton")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String("withoutClassButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(shown->pupils().isEmpty());
    // Still open after all the keys above, so it is Escape that closes it in the next step.
    QVERIFY(shown->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!shown->isVisible());
}

// A screen reader names every control by its label.
void TestWorksheetDialog::accessibleNames()
{
    const auto shown = dialog();
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const struct
    {
        const char *control;
        const char *label;
    } pairs[] = { { "tasksSpin", "tasksLabel" }, { "seedSpin", "seedLabel" }, { "titleEdit", "titleLabel" },
        { "keyCombo", "keyLabel" }, { "paperCombo", "paperLabel" } };
    for (const auto &pair : pairs) {
        // Taken as a plain QWidget, since the controls are spin boxes, a line edit and combo
        // boxes.
        QWidget *control = shown->findChild<QWidget *>(QLatin1String(pair.control));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QLabel *caption = child<QLabel>(*shown, pair.label);
        // Said with the control, through the relation that AT-SPI hands on.
        bool labelled = false;
        // A control may have several relations, so one that points to the caption is enough.
        for (const auto &relation : accessible->relations(QAccessible::Label))
            labelled = labelled || relation.first->object() == caption;
        QVERIFY2(labelled, pair.control);
        // On Linux a list's name is its current entry, which Qt says instead.
        if (!qobject_cast<QComboBox *>(control))
            QCOMPARE(accessible->text(QAccessible::Name), plain(caption->text()));
    }
    // Buttons and the check box have no separate label: their own text, less the mnemonic, is the
    // name. The list includes withoutClassButton, which is disabled here.
    for (const char *name : { "newSeedButton", "classButton", "withoutClassButton", "saveQuestionsButton", "saveButton",
             "closeButton", "openCheck" }) {
        QAbstractButton *control = shown->findChild<QAbstractButton *>(QLatin1String(name));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), plain(control->text()));
    }
    // The summary is read as it stands.
    const QLabel *summary = child<QLabel>(*shown, "summaryLabel");
    // The cast is needed because queryAccessibleInterface takes a pointer to a non-const object;
    // the label is not changed.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(const_cast<QLabel *>(summary))->text(QAccessible::Name), summary->text());
}

void TestWorksheetDialog::palettes_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << fusionLightPalette();
    QTest::newRow("dark") << darkPalette();
}

// No colour of its own: every text takes the palette's, readable on its background.
void TestWorksheetDialog::palettes()
{
    QFETCH(QPalette, palette);
    const auto shown = dialog();
    // Set on the dialog alone; the children inherit it unless they set colours of their own, which
    // is what the checks below would catch.
    shown->setPalette(palette);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    for (const QLabel *label : shown->findChildren<QLabel *>()) {
        // Asks for the role that the label really draws with, so a label switched to another role
        // is caught as well as one with a changed colour.
        const QColor text = label->palette().color(label->foregroundRole());
        const QColor background = label->palette().color(QPalette::Window);
        QCOMPARE(text, palette.color(QPalette::WindowText));
        QVERIFY2(MarkColours::contrastRatio(text, background) >= MarkColours::minimumContrast,
            qPrintable(label->objectName()));
    }
    const QLineEdit *title = child<QLineEdit>(*shown, "titleEdit");
    QCOMPARE(title->palette().color(QPalette::Base), palette.color(QPalette::Base));
    QVERIFY(MarkColours::contrastRatio(title->palette().color(QPalette::Text), title->palette().color(QPalette::Base))
        >= MarkColours::minimumContrast);
    // What is drawn follows the palette: the dialog's background is the palette's.
    const QImage picture = shown->grab().toImage();
    // Two pixels in from the left and, as the last row is height - 1, one row above the bottom: a
    // spot in the margin, where no control draws.
    QCOMPARE(picture.pixelColor(2, picture.height() - 2), palette.color(QPalette::Window));
}

void TestWorksheetDialog::translated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Czech") << QStringLiteral("cs");
    QTest::newRow("Russian") << QStringLiteral("ru");
}

// Every text of the dialog in the catalog's words, none left in English.
void TestWorksheetDialog::translated()
{
    QFETCH(QString, language);
    QTranslator catalog;
    QVERIFY(catalog.load(QStringLiteral("digitrain_") + language, QStringLiteral(":/trans")));
    // Installed just while the dialog is built, which is when it takes its texts. Removing it at
    // once keeps a failed check from leaving the later tests in another language; the lookups
    // below ask the catalog object directly.
    QCoreApplication::installTranslator(&catalog);
    const auto shown = dialog();
    QCoreApplication::removeTranslator(&catalog);

    // A failed check returns from the lambda alone, so the remaining texts are still compared. A
    // source text without a translation gives an empty string, which fails and names that text.
    const auto expect = [&catalog](const QString &shownText, const char *source) {
        const QString translated = catalog.translate("WorksheetDialog", source);
        QVERIFY2(!translated.isEmpty(), source);
        QCOMPARE(shownText, translated);
    };
    expect(shown->windowTitle(), "Worksheet");
    expect(child<QLabel>(*shown, "tasksLabel")->text(), "Number of &tasks:");
    expect(child<QLabel>(*shown, "seedLabel")->text(), "S&eed:");
    expect(child<QLabel>(*shown, "titleLabel")->text(), "T&itle:");
    expect(child<QLabel>(*shown, "keyLabel")->text(), "&Key:");
    expect(child<QLabel>(*shown, "paperLabel")->text(), "&Paper:");
    expect(child<QPushButton>(*shown, "newSeedButton")->text(), "&New Seed");
    expect(child<QPushButton>(*shown, "saveButton")->text(), "&Save PDF...");
    expect(child<QPushButton>(*shown, "closeButton")->text(), "Close");
    expect(child<QPushButton>(*shown, "saveQuestionsButton")->text(), "Save &Questions...");
    expect(child<QPushButton>(*shown, "classButton")->text(), "C&lass List...");
    expect(child<QPushButton>(*shown, "withoutClassButton")->text(), "&Without Class");
    expect(child<QLabel>(*shown, "classLabel")->text(), "No class list: one sheet for everyone.");
    expect(child<QCheckBox>(*shown, "openCheck")->text(), "&Open in the PDF viewer after saving, to print it");
    const auto *key = child<QComboBox>(*shown, "keyCombo");
    // The indices fix the order of the entries too: no key, answers, answers with steps.
    expect(key->itemText(0), "None");
    expect(key->itemText(1), "Right answers");
    expect(key->itemText(2), "Right answers with worked steps");
    // The title is the sheet's, in the sheet's language too.
    QCOMPARE(child<QLineEdit>(*shown, "titleEdit")->text(),
        catalog.translate("Worksheet", "%1: base %2 to base %3").arg(QStringLiteral("Bytes")).arg(16).arg(2));
    // The summary mixes in the preset's name and numbers, so instead of a whole text this checks
    // that one English word is absent.
    QVERIFY(!child<QLabel>(*shown, "summaryLabel")->text().contains(QLatin1String("settings")));
}

void TestWorksheetDialog::fromThePracticeMenu_data()
{
    QTest::addColumn<QByteArray>("preset");
    QTest::addColumn<DrillSettings>("dealt");
    // The keys of the file map to the arguments of record in turn: bases 8 and 16, the range 0 to
    // 65535, binInverse false and endianBig true.
    QTest::newRow("a preset") << QByteArray("baseSource=8\nbaseDestination=16\nrangeMin=0\nrangeMax=65535\n"
                                            "binInverse=false\nendianBig=true\n")
                              << record(8, 16, 0, 65535, false, true);
    // Dealt within the drill's limits, as the window deals its rounds.
    QTest::newRow("a hand-made preset") << QByteArray("baseSource=1\nbaseDestination=40\nrangeMin=-7\nrangeMax=70000\n")
                                        << record(2, 36, 0, 65535);
}

// Ctrl+P in the window: the dialog of the settings in force and their preset.
void TestWorksheetDialog::fromThePracticeMenu()
{
    QFETCH(QByteArray, preset);
    QFETCH(DrillSettings, dealt);
    // Written before newWindow, so that the preset is on disk when the window is made. The group's
    // name is the one chosen from the window below.
    ConfigRoot::writeFile(root->presetFile(), "[Class 4b]\n" + preset);
    newWindow();
    choosePreset(QStringLiteral("Class 4b"));
    const QList<QAction *> practice = widget<QMenu>("practiceMenu")->actions();
    // The worksheet entry comes right after the history entry. Were both missing, -1 would be
    // compared with 0 and fail.
    QCOMPARE(practice.indexOf(action("worksheetAction")), practice.indexOf(action("historyAction")) + 1);

    Worksheet sheet;
    // Set up before the shortcut, because the dialog is modal and the key press does not return
    // until it closes. The callback copies the worksheet while the dialog is open and then rejects
    // it.
    ModalAnswer<WorksheetDialog> answer([&sheet](WorksheetDialog *shown) {
        sheet = shown->worksheet();
        shown->reject();
    });
    // A shortcut reaches the window only while it is active.
    activate();
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(answer.shown());
    QCOMPARE(sheet.settings, dealt);
    QCOMPARE(sheet.presetName, QStringLiteral("Class 4b"));
    // Built from the values as dealt, so the hand-made preset must show base 2 to base 36 and not
    // the 1 and 40 in its file.
    QCOMPARE(sheet.shownTitle(),
        QStringLiteral("Class 4b: base %1 to base %2").arg(dealt.baseSource).arg(dealt.baseDestination));
}

void TestWorksheetDialog::inTheWindowsLanguage()
{
    newWindow();
    chooseLanguage(QStringLiteral("ru"));
    // Loaded but not installed: it serves to look up the expected words, while the window installs
    // its own.
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral("digitrain_ru"), QStringLiteral(":/trans")));
    QCOMPARE(action("worksheetAction")->text(), russian.translate("MainWindow", "Worksheet..."));
    QString title;
    QLocale locale;
    // Values are only noted here and compared after the dialog has closed; a failed check inside
    // the callback would return before reject() and leave the dialog open.
    ModalAnswer<WorksheetDialog> answer([&](WorksheetDialog *shown) {
        title = shown->windowTitle();
        locale = shown->locale();
        shown->reject();
    });
    action("worksheetAction")->trigger();
    QVERIFY(answer.shown());
    // The menu entry and the dialog's title are looked up in different contexts, MainWindow and
    // WorksheetDialog, so each needs its own translation.
    QCOMPARE(title, russian.translate("WorksheetDialog", "Worksheet"));
    QCOMPARE(locale.language(), QLocale::Russian);
    // Goes back to English so that the choice does not outlast the test, and shows that the menu
    // text follows a change made while the window is open.
    chooseLanguage(QStringLiteral("en"));
    QCOMPARE(action("worksheetAction")->text(), QStringLiteral("Worksheet..."));
}

// The classes with Q_OBJECT are defined in a source file, so their moc output has to be included
// below, after the definitions.
GUI_TEST_MAIN(TestWorksheetDialog)

#include "tst_worksheetdialog.moc"
