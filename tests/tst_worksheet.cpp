// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill.h"
#include "fulldisk.h"
#include "pdftools.h"
#include "testsupport.h"
#include "worksheet.h"
#include "worksheetpdf.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// QTest keeps column values and hands them to QFETCH through Qt's meta-type system, so the
// enumeration is made known to it here. The macro specializes a Qt template and so has to stand
// outside any other namespace, ahead of the first addColumn that uses the type.
Q_DECLARE_METATYPE(Worksheet::Paper)

namespace {

using PdfTools::Entry;

// Title, preset name and paper keep the defaults of Worksheet; a test that cares about them sets
// them on the sheet it gets back. The settings go in as given, not bounded, so a test must compare
// with Drill::bounded(settings) wherever a row may lie outside the limits.
Worksheet sheetOf(
    const DrillSettings &settings, quint32 seed, int tasks = 40, Worksheet::Key key = Worksheet::Key::Answers)
{
    Worksheet sheet;
    sheet.settings = settings;
    sheet.seed = seed;
    sheet.taskCount = tasks;
    sheet.key = key;
    return sheet;
}

// What the pages of a rendered sheet say, the tasks apart from the key.
struct ReadBack
{
    // The page counts as the renderer reports them. They decide where the sheet ends and the key
    // begins, while pdfPages is counted from the PDF itself, so that the two can be held against
    // each other.
    WorksheetPdf::Pages pages;
    int pdfPages = 0;
    // One text per page, with the pages of the sheet before those of the key.
    QStringList pageTexts;
    QString sheetText;
    QString keyText;
    // The key in the order it was drawn, a task's steps after its head in either column.
    QString drawnKey;
    // Both maps go by the printed number of the task, counted from 1, whereas Worksheet::tasks()
    // is a list counted from 0.
    std::map<int, Entry> tasks;
    std::map<int, Entry> key;
};

// Renders once and takes the text out twice, by layout and in drawing order, since neither serves
// every test. With 1 sheet page and 3 key pages, mid(0, 1) is the sheet and mid(1) the three pages
// of the key. Without a key the second part is empty, and so is what is read from it.
ReadBack readBack(const Worksheet &sheet)
{
    ReadBack read;
    // The render has to come first: it fills read.pages, by which the lines below cut the pages
    // apart.
    const PdfTools::PdfFile file(WorksheetPdf::render(sheet, &read.pages));
    read.pdfPages = PdfTools::pageCount(file.path());
    read.pageTexts = PdfTools::pages(PdfTools::layoutText(file.path()));
    read.sheetText = read.pageTexts.mid(0, read.pages.sheet).join(QLatin1Char('\f'));
    read.keyText = read.pageTexts.mid(read.pages.sheet).join(QLatin1Char('\f'));
    read.drawnKey = PdfTools::pages(PdfTools::drawnText(file.path())).mid(read.pages.sheet).join(QLatin1Char('\f'));
    read.tasks = PdfTools::entries(read.sheetText);
    read.key = PdfTools::entries(read.keyText);
    return read;
}

// Makes each run of white space, line breaks and page breaks included, one space, so that a
// sentence the page wraps can still be found with contains(). Where the expected text may hold
// such runs itself, it must go through here too. The copy is there because replace() changes the
// string it is called on.
QString collapsed(const QString &text)
{
    return QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// Settings of every kind a drill deals under: both twists, narrow and wide
// ranges, the bases 2, 8, 10, 16 and 36, and records only a hand-edited
// preset holds.
void addSettingsRows()
{
    // The tests whose data function calls this fetch the column by the name "settings". A row
    // added here therefore runs through the task, the worked steps and the page count tests alike,
    // and has to hold in all three.
    QTest::addColumn<DrillSettings>("settings");
    QTest::newRow("2 to 10, narrow") << record(2, 10);
    QTest::newRow("2 to 10, digits reversed") << record(2, 10, 0, 255, true);
    QTest::newRow("10 to 2, digits reversed") << record(10, 2, 0, 255, true);
    QTest::newRow("16 to 2, wide, bytes exchanged") << record(16, 2, 0, 65535, false, true);
    QTest::newRow("2 to 16, wide, bytes exchanged") << record(2, 16, 256, 65535, false, true);
    QTest::newRow("10 to 16, 0 to 1000, bytes exchanged") << record(10, 16, 0, 1000, false, true);
    QTest::newRow("8 to 36, wide") << record(8, 36, 0, 65535);
    QTest::newRow("36 to 8, narrow") << record(36, 8);
    QTest::newRow("16 to 10, narrow") << record(16, 10);
    QTest::newRow("36 to 2, wide") << record(36, 2, 1000, 65535);
    QTest::newRow("8 to 2, wide, both twists") << record(8, 2, 0, 65535, true, true);
    QTest::newRow("one value") << record(10, 2, 42, 42);
    // Sixteen binary digits beside sixteen more: the widest of cells.
    QTest::newRow("2 to 2, wide") << record(2, 2, 0, 65535);
    QTest::newRow("2 to 2, wide, both twists") << record(2, 2, 0, 65535, true, true);
    QTest::newRow("2 to 10, two's complement") << withForm(record(2, 10), SignedForm::TwosComplement);
    QTest::newRow("10 to 16, wide, one's complement") << withForm(record(10, 16, 0, 65535), SignedForm::OnesComplement);
    QTest::newRow("10 to 2, sign and magnitude, digits reversed")
        << withForm(record(10, 2, 100, 255, true), SignedForm::SignAndMagnitude);
    // The sheet gets these numbers raw, but the tests expect what Drill::bounded makes of them.
    // The row passes only if the worksheet brings its settings within the limits in the same way.
    QTest::newRow("out of every limit") << record(1, 99, -5, 99999, false, true);
    const DrillSettings twos = withForm(record(2, 10), SignedForm::TwosComplement);
    QTest::newRow("2 to 10, Q4.4, two's complement") << withPoint(twos, PointForm::FixedPoint);
    // The last argument is the number of fraction bits: 7 of 8 bits make Q1.7, and 8 of 16 bits
    // make Q8.8 in the next row. Without it there are 4, as in Q4.4 above.
    QTest::newRow("10 to 2, Q1.7, digits reversed") << withPoint(record(10, 2, 0, 255, true), PointForm::FixedPoint, 7);
    QTest::newRow("10 to 16, wide, Q8.8, sign and magnitude, bytes exchanged") << withPoint(
        withForm(record(10, 16, 0, 65535, false, true), SignedForm::SignAndMagnitude), PointForm::FixedPoint, 8);
    QTest::newRow("16 to 10, wide, half precision") << withPoint(record(16, 10, 0, 65535), PointForm::FloatingPoint);
    QTest::newRow("10 to 16, wide, half precision") << withPoint(record(10, 16, 0, 65535), PointForm::FloatingPoint);
    QTest::newRow("10 to 2, minifloat") << withPoint(record(10, 2), PointForm::FloatingPoint);
    // The minifloat has a sign bit of its own, so the two's complement set in these settings must
    // change nothing.
    QTest::newRow("2 to 10, minifloat, a signed form idle") << withPoint(twos, PointForm::FloatingPoint);
}

// The value of a task: the one it reads back as, but for a NaN, which any
// NaN pattern answers, the one the sheet dealt.
std::optional<int> valueOf(const Worksheet &sheet, int number, const QString &task, const DrillSettings &dealt)
{
    // A task that cannot be read as a number under these settings gives no value, which is passed
    // on for the caller to fail on.
    std::optional<int> value = Drill::taskValue(task, dealt);
    // Many patterns are written "NaN": in half precision both 7C01 and 7E00 are, as any pattern is
    // with all exponent bits set and a fraction other than zero. The text can't tell which was
    // dealt, but the working depends on the pattern, so it is taken from the sheet, where task 1
    // is at index 0.
    if (value && task == QLatin1String("NaN"))
        value = sheet.tasks().at(number - 1).value;
    return value;
}

// Puts a language in force for as long as the object lives, since a QTranslator takes itself out
// of the application when it is destroyed. A test must therefore give it a name and keep it until
// the sheet is rendered and its texts are fetched; a temporary would be gone before the next
// statement.
class LoadedCatalog
{
public:
    explicit LoadedCatalog(const QString &code)
    {
        // English is the language of the source texts and needs no catalog. If a catalog can't be
        // loaded nothing is installed, and the sheet comes out in English, which the checks for
        // leftover English in the Czech and Russian rows then report.
        if (code != QLatin1String("en")
            && translator.load(QStringLiteral("digitrain_") + code, QStringLiteral(":/trans")))
            QCoreApplication::installTranslator(&translator);
    }
    // Asks this one catalog directly, so the expected text doesn't pass through the code under
    // test. QTranslator gives an empty string for a text it doesn't have; the source text then
    // stands in, as tr() would do, and in English that is the case for every text.
    QString translate(const char *context, const char *source) const
    {
        const QString translated = translator.translate(context, source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }

private:
    QTranslator translator;
};

} // namespace

// Most tests here render a sheet to a real PDF, read its text back with the PDF tools and compare
// it with what Drill and Worksheet say for the same settings and seed. The rest ask Worksheet
// directly for dealt values and paper, or look at what saving leaves on the disk. QTest finds the
// slots by name: one ending in _data fills the table for the test of the same name, which then
// runs once per row.
class TestWorksheet : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the slot of this name before all others, and runs none of them if it fails.
    void initTestCase();
    void tasksAsTheWindowWritesThem_data();
    void tasksAsTheWindowWritesThem();
    void sameSeedSameText();
    void keyWithWorkedSteps_data();
    void keyWithWorkedSteps();
    void noKey();
    void pageCounts_data();
    void pageCounts();
    void fontsEmbedded_data();
    void fontsEmbedded();
    void languagesComeBackAsWritten_data();
    void languagesComeBackAsWritten();
    void titleAndFooter();
    void instructionNamesSignedForm_data();
    void instructionNamesSignedForm();
    void footerNamesWhatApplies_data();
    void footerNamesWhatApplies();
    void stepsInTwoColumns_data();
    void stepsInTwoColumns();
    void readingNamed_data();
    void readingNamed();
    void pointKeyInTheSheetsLanguage_data();
    void pointKeyInTheSheetsLanguage();
    void dealtValues_data();
    void dealtValues();
    void paperOfLocale_data();
    void paperOfLocale();
    void paperFromEnvironment_data();
    void paperFromEnvironment();
    void saveReplacesOnlyWithWholeFile();
    void savedOnlyOverAFile_data();
    void savedOnlyOverAFile();
};

void TestWorksheet::initTestCase()
{
    // Without the PDF tools no sheet can be read back, so the whole suite stops here with the name
    // of what is missing instead of failing test by test with empty texts.
    const QString missing = PdfTools::missing();
    if (!missing.isEmpty())
        QFAIL(qPrintable(missing));
}

void TestWorksheet::tasksAsTheWindowWritesThem_data()
{
    addSettingsRows();
}

// Every task reads back as the window writes it, and the key gives for it
// the right answer that Drill gives, one the window marks "Ok".
void TestWorksheet::tasksAsTheWindowWritesThem()
{
    QFETCH(DrillSettings, settings);
    const DrillSettings dealt = Drill::bounded(settings);
    // Both ends belong to the range: 42 to 42 is one value, and 0 to 255 are 256.
    const quint32 span = quint32(dealt.rangeMax - dealt.rangeMin) + 1;
    // The seeds take in both ends of the permitted range, 0 and maxSeed.
    for (const quint32 seed : { 0U, 1U, 4242U, 999999U, Worksheet::maxSeed }) {
        // Names the seed in the failure message, because QTest itself reports only the row of the
        // table.
        const QByteArray row = QByteArray("seed ") + QByteArray::number(seed);
        const Worksheet sheet = sheetOf(settings, seed);
        const ReadBack read = readBack(sheet);
        QCOMPARE(read.pdfPages, read.pages.sheet + read.pages.key);
        // The counts are checked before the loop, and at() throws on a number that isn't there, so
        // a task lost or misnumbered in the PDF can't pass as an empty entry.
        QVERIFY2(read.tasks.size() == 40, row);
        QVERIFY2(read.key.size() == 40, row);
        std::set<int> values;
        for (int number = 1; number <= 40; ++number) {
            const Entry task = read.tasks.at(number);
            const Entry key = read.key.at(number);
            // The value is worked out from the printed text, not taken from the sheet, so the
            // checks below start from what a pupil would see.
            const std::optional<int> value = valueOf(sheet, number, task.task, dealt);
            QVERIFY2(value, row + " task " + task.task.toUtf8());
            QVERIFY2(*value >= dealt.rangeMin && *value <= dealt.rangeMax, row);
            // Writing the value again must give the very same text. A task that can be read but is
            // written differently from the window, say with other padding, fails here.
            QCOMPARE(task.task, Drill::taskText(*value, dealt));
            QCOMPARE(key.task, task.task);
            QCOMPARE(key.answer, Drill::rightAnswer(*value, dealt));
            // The comparison above covers the text of the answer; this sends it through the
            // marking that a typed answer goes through.
            QCOMPARE(Drill::markAnswer(task.task, key.answer, dealt), Drill::Mark::Ok);
            // A set keeps a repeated value once, so its size tells how many different tasks there
            // were: 40 are expected from 0 to 255, but 1 from 42 to 42, where all the tasks are
            // the same.
            values.insert(*value);
        }
        // No task comes twice while the range has other values.
        QCOMPARE(values.size(), size_t(qMin(span, 40U)));
    }
}

void TestWorksheet::sameSeedSameText()
{
    for (const Worksheet::Key key : { Worksheet::Key::Answers, Worksheet::Key::Steps }) {
        const Worksheet sheet = sheetOf(record(16, 2, 0, 65535, false, true), 777, 60, key);
        const PdfTools::PdfFile first(WorksheetPdf::render(sheet));
        const PdfTools::PdfFile second(WorksheetPdf::render(sheet));
        // The extracted text is compared and not the PDF itself, as a PDF may carry things like
        // its time of creation that differ between two runs.
        const QByteArray text = PdfTools::layoutBytes(first.path());
        // Two empty texts would be equal as well, so there must be a fair amount of text before
        // the comparison means anything.
        QVERIFY(text.size() > 1000);
        QCOMPARE(PdfTools::layoutBytes(second.path()), text);

        Worksheet other = sheet;
        other.seed = 778;
        const PdfTools::PdfFile otherFile(WorksheetPdf::render(other));
        QVERIFY(PdfTools::layoutBytes(otherFile.path()) != text);
    }
}

void TestWorksheet::keyWithWorkedSteps_data()
{
    addSettingsRows();
}

// Each task of the key with its answer and every step of its working, the
// last of them the right answer.
void TestWorksheet::keyWithWorkedSteps()
{
    QFETCH(DrillSettings, settings);
    const DrillSettings dealt = Drill::bounded(settings);
    for (const quint32 seed : { 5U, 31337U }) {
        // The seeds and the number of tasks differ from those of the test above, and the key now
        // holds the working.
        const Worksheet sheet = sheetOf(settings, seed, 25, Worksheet::Key::Steps);
        const ReadBack read = readBack(sheet);
        QCOMPARE(read.key.size(), size_t(25));
        // The steps may stand in two columns, where text by layout puts lines of neighbouring
        // tasks side by side. Only the drawing order keeps the steps of a task together behind its
        // head.
        const QString key = collapsed(read.drawnKey);
        for (const auto &[number, entry] : read.key) {
            const std::optional<int> value = valueOf(sheet, number, entry.task, dealt);
            QVERIFY(value);
            QCOMPARE(entry.answer, Drill::rightAnswer(*value, dealt));
            // The same lines the key should show, worked out again from the value and the bounded
            // settings.
            const QStringList lines = Worksheet::stepLines(*value, dealt);
            QVERIFY(!lines.isEmpty());
            // No catalog is installed in this test, so the English source text can be written out
            // here.
            QCOMPARE(lines.last(), QStringLiteral("Right answer: %1").arg(entry.answer));
            // The head of a task reads like "7. 1010 → 10". The task and the answer are filled in
            // by one call of arg(), so that nothing in the first can be taken for the place of the
            // second.
            qsizetype from = key.indexOf(QStringLiteral("%1. %2 → %3").arg(number).arg(entry.task, entry.answer));
            QVERIFY2(from >= 0, qPrintable(entry.task));
            for (const QString &line : lines) {
                // Each search starts where the previous line was found, so the steps have to
                // follow the head in the order of stepLines. A line that isn't found gives -1, and
                // the check below ends the test before that could be used as a starting point,
                // where Qt would count it from the end of the text.
                from = key.indexOf(collapsed(line), from);
                QVERIFY2(from >= 0, qPrintable(line));
            }
        }
    }
}

void TestWorksheet::noKey()
{
    const ReadBack read = readBack(sheetOf(record(2, 10), 9, 40, Worksheet::Key::None));
    QCOMPARE(read.pages.key, 0);
    QCOMPARE(read.pdfPages, 1);
    // The tasks are read from the sheet itself, so this also shows that no answer slipped in
    // beside its task.
    for (const auto &[number, entry] : read.tasks)
        QVERIFY2(entry.answer.isEmpty(), qPrintable(entry.answer));
}

void TestWorksheet::pageCounts_data()
{
    addSettingsRows();
}

// 40 tasks on one page of A4 or Letter, 200 on five at most, at a paper size
// that the PDF names. A key of floating-point values in base 10 gives them
// exactly, up to 26 characters each, and may take a second page.
void TestWorksheet::pageCounts()
{
    QFETCH(DrillSettings, settings);
    const DrillSettings dealt = Drill::bounded(settings);
    // A second page is allowed only if all three hold: floating point, answers in base 10, and a
    // range beyond 255, which means 16-bit patterns. "16 to 10, wide, half precision" may take 2
    // pages, while "10 to 16, wide, half precision" answers in hexadecimal and the minifloat rows
    // have 8 bits, so both must do with 1.
    const int keyPages
        = Drill::pointForm(dealt) == PointForm::FloatingPoint && dealt.baseDestination == 10 && dealt.rangeMax > 255
        ? 2
        : 1;
    for (const Worksheet::Paper paper : { Worksheet::Paper::A4, Worksheet::Paper::Letter }) {
        Worksheet forty = sheetOf(settings, 3, 40, Worksheet::Key::Answers);
        forty.paper = paper;
        WorksheetPdf::Pages pages;
        const PdfTools::PdfFile file(WorksheetPdf::render(forty, &pages));
        QCOMPARE(pages.sheet, 1);
        QVERIFY2(pages.key <= keyPages, qPrintable(QString::number(pages.key)));
        // The sheet is known to be one page by now, so the PDF must have exactly that page and
        // those of the key.
        QCOMPARE(PdfTools::pageCount(file.path()), 1 + pages.key);
        // The size ends with its name in parentheses, which is compared instead of the measures,
        // so rounding in them plays no part.
        QVERIFY2(PdfTools::pageSize(file.path())
                     .endsWith(paper == Worksheet::Paper::A4 ? QLatin1String("(A4)") : QLatin1String("(letter)")),
            qPrintable(PdfTools::pageSize(file.path())));

        // A copy of the sheet before, so seed, paper and key stay as they were and only the number
        // of tasks grows. Five pages for 200 tasks is the same 40 to a page.
        Worksheet most = forty;
        most.taskCount = 200;
        const ReadBack read = readBack(most);
        QVERIFY2(read.pages.sheet <= 5, qPrintable(QString::number(read.pages.sheet)));
        QCOMPARE(read.tasks.size(), size_t(200));
        QCOMPARE(read.key.size(), size_t(200));
    }
}

void TestWorksheet::fontsEmbedded_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("Czech") << QStringLiteral("cs");
    QTest::newRow("Russian") << QStringLiteral("ru");
}

void TestWorksheet::fontsEmbedded()
{
    QFETCH(QString, language);
    // Has to stay alive until the sheet is rendered below, as the texts are looked up then.
    const LoadedCatalog catalog(language);
    const PdfTools::PdfFile file(
        WorksheetPdf::render(sheetOf(record(2, 16, 0, 65535, true, true), 11, 40, Worksheet::Key::Steps)));
    const QList<PdfTools::Font> fonts = PdfTools::fonts(file.path());
    // With an empty list the loop below would check nothing and pass.
    QVERIFY(!fonts.isEmpty());
    for (const PdfTools::Font &font : fonts)
        QVERIFY2(font.embedded, qPrintable(font.name));
}

void TestWorksheet::languagesComeBackAsWritten_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("preset");
    // The preset names hold letters with Czech accents and Cyrillic ones. They come back right
    // only if the PDF records which character each glyph stands for, not merely its shape.
    QTest::newRow("Czech") << QStringLiteral("cs") << QStringLiteral("Převody: šestnáctková čísla, ŽÁČKŮ");
    QTest::newRow("Russian") << QStringLiteral("ru") << QStringLiteral("Перевод чисел: Ёжик в шестнадцатеричной");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Hex for beginners");
}

void TestWorksheet::languagesComeBackAsWritten()
{
    QFETCH(QString, language);
    QFETCH(QString, preset);
    const LoadedCatalog catalog(language);
    // Twelve tasks, on which the count of right answers below rests.
    Worksheet sheet = sheetOf(record(16, 2, 0, 65535, false, true), 21, 12, Worksheet::Key::Steps);
    sheet.presetName = preset;
    const ReadBack read = readBack(sheet);
    const QString sheetText = collapsed(read.sheetText);
    const QString keyText = collapsed(read.keyText);
    QVERIFY2(
        sheetText.contains(Worksheet::defaultTitle(preset, Drill::bounded(sheet.settings))), qPrintable(sheetText));
    for (const char *field : { "Name:", "Date:", "Score:" })
        QVERIFY2(sheetText.contains(catalog.translate("WorksheetPdf", field)), field);
    // A long instruction may be wrapped on the page, so both sides are collapsed before they are
    // compared.
    QVERIFY(sheetText.contains(collapsed(sheet.instructions().constFirst())));
    // Keeps what stands before the placeholder: "Right answer: %1" gives "Right answer: ", which
    // is trimmed for the count. This relies on a translation having its words ahead of %1.
    const QString rightAnswer = catalog.translate("MainWindow", "Right answer: %1").section(QLatin1Char('%'), 0, 0);
    // Once for each of the 12 tasks, since the right answer is the last step of its working.
    QCOMPARE(keyText.count(rightAnswer.trimmed()), 12);
    if (language != QLatin1String("en")) {
        // The translated words being there doesn't rule out English ones beside them, so their
        // absence is checked too.
        QVERIFY(!sheetText.contains(QLatin1String("Name:")));
        QVERIFY(!keyText.contains(QLatin1String("Right answer")));
    }
}

void TestWorksheet::titleAndFooter()
{
    Worksheet sheet = sheetOf(record(2, 10, 0, 255, true), 123456, 10, Worksheet::Key::None);
    sheet.presetName = QStringLiteral("Class 4b");
    sheet.title = QStringLiteral("  Test on Friday  ");
    const QString text = collapsed(readBack(sheet).sheetText);
    QVERIFY(text.contains(QLatin1String("Test on Friday")));
    // A title of one's own takes the place of the default one. The text with the colon is looked
    // for because the footer still names the preset and the bases, as separate parts.
    QVERIFY(!text.contains(QLatin1String("Class 4b: base 2 to base 10")));
    // The footer says what it takes to make the same sheet again.
    for (const char *part : { "Class 4b", "base 2 to base 10", "numbers 0 to 255",
             "binary least significant digit first", "seed 123456", "Page 1 of 1" })
        QVERIFY2(text.contains(QLatin1String(part)), part);
    QVERIFY(text.contains(QLatin1String("Numbers in base 2 are written least significant digit first.")));

    // A title of nothing but spaces counts as none, and the default made of preset name and bases
    // comes back.
    sheet.title = QStringLiteral("   ");
    QCOMPARE(sheet.shownTitle(), QStringLiteral("Class 4b: base 2 to base 10"));
}

void TestWorksheet::instructionNamesSignedForm_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<QString>("language");
    // Empty where the sheet is unsigned.
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("bits");

    const char *twos = "The numbers are signed, in %1-bit two's complement.";
    const char *ones = "The numbers are signed, in %1-bit one's complement.";
    const char *magnitude = "The numbers are signed, in %1-bit sign and magnitude.";
    // The names are built from temporary byte arrays. That is sound because they live until the
    // end of the call, and newRow keeps a copy of the name.
    const auto row
        = [](const char *name, const DrillSettings &settings, const char *language, const char *source, int bits) {
              QTest::newRow(name) << settings << QString::fromLatin1(language) << QString::fromLatin1(source) << bits;
          };
    // Three forms in each of three languages. The width follows from the range: up to 255 it is 8
    // bits, up to 65535 it is 16.
    for (const char *language : { "en", "cs", "ru" }) {
        const QByteArray in = QByteArray(" in ") + language;
        row(("two's complement, narrow" + in).constData(), withForm(record(2, 10), SignedForm::TwosComplement),
            language, twos, 8);
        row(("one's complement, wide" + in).constData(), withForm(record(10, 16, 0, 65535), SignedForm::OnesComplement),
            language, ones, 16);
        row(("sign and magnitude, reversed" + in).constData(),
            withForm(record(10, 2, 0, 255, true), SignedForm::SignAndMagnitude), language, magnitude, 8);
    }
    // A signed form matters only where a number is written in base 10. Between base 2 and base 16
    // it is set but has no effect, so the sheet must not mention it.
    row("a form without base 10 is idle", withForm(record(2, 16), SignedForm::TwosComplement), "en", "", 0);
    row("unsigned", record(2, 10), "en", "", 0);
}

// A pupil reads the form and its width where the sheet says what to do, in
// the sheet's language.
void TestWorksheet::instructionNamesSignedForm()
{
    QFETCH(DrillSettings, settings);
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(int, bits);
    const LoadedCatalog catalog(language);
    const Worksheet sheet = sheetOf(settings, 8, 10, Worksheet::Key::None);
    const QString text = collapsed(readBack(sheet).sheetText);
    // The word is looked for on the whole page, footer included, and "unsigned" would be found as
    // well. The single instruction left is the one on what to do.
    if (source.isEmpty()) {
        QVERIFY2(!text.contains(QLatin1String("signed")), qPrintable(text));
        QCOMPARE(sheet.instructions().size(), 1);
        return;
    }
    // The translation is looked up with its placeholder and the width filled in afterwards, giving
    // for example "The numbers are signed, in 8-bit two's complement."
    const QString expected = catalog.translate("Worksheet", source.toLatin1().constData()).arg(bits);
    QVERIFY(sheet.instructions().contains(expected));
    QVERIFY2(text.contains(collapsed(expected)), qPrintable(text));
    if (language != QLatin1String("en"))
        QVERIFY2(!text.contains(QLatin1String("signed")), qPrintable(text));
}

void TestWorksheet::footerNamesWhatApplies_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("unnamed");

    const QString reversed = QStringLiteral("binary least significant digit first");
    const QString exchanged = QStringLiteral("bytes exchanged");
    const QString twos = QStringLiteral("two's complement");
    // The first four rows each set one thing that has no effect on their numbers: exchanging bytes
    // takes a range beyond one byte and a base of 2 or 16, reversing digits takes base 2, and a
    // signed form takes base 10.
    QTest::newRow("bytes exchanged in a narrow range")
        << record(16, 10, 0, 255, false, true) << QStringList() << QStringList { exchanged };
    QTest::newRow("bytes exchanged without base 2 or 16")
        << record(8, 10, 0, 65535, false, true) << QStringList() << QStringList { exchanged };
    QTest::newRow("digits reversed without base 2")
        << record(16, 10, 0, 255, true) << QStringList() << QStringList { reversed };
    QTest::newRow("a signed form without base 10")
        << withForm(record(2, 16), SignedForm::TwosComplement) << QStringList() << QStringList { twos };
    // From base 2 to base 10 with 16 bits all the conditions are met at once, so all three have to
    // be named.
    QTest::newRow("every one applying") << withForm(record(2, 10, 0, 65535, true, true),
        SignedForm::TwosComplement) << QStringList { reversed, exchanged, QStringLiteral("two's complement, 16 bits") }
                                        << QStringList();
    // Base 2 counts on the answer side just as on the task side.
    QTest::newRow("digits reversed in the answers")
        << record(16, 2, 0, 255, true) << QStringList { reversed } << QStringList { exchanged };
}

// The footer names what changes the numbers of the sheet, as the instructions
// do, and nothing that does not.
void TestWorksheet::footerNamesWhatApplies()
{
    QFETCH(DrillSettings, settings);
    QFETCH(QStringList, named);
    QFETCH(QStringList, unnamed);
    const Worksheet sheet = sheetOf(settings, 8, 10, Worksheet::Key::None);
    const QString footer = sheet.footer();
    const QString text = collapsed(readBack(sheet).sheetText);
    // What applies must be in the footer as composed and also reach the page; what doesn't apply
    // is looked for in the footer alone.
    for (const QString &part : named) {
        QVERIFY2(footer.contains(part), qPrintable(footer));
        QVERIFY2(text.contains(part), qPrintable(part));
    }
    for (const QString &part : unnamed)
        QVERIFY2(!footer.contains(part), qPrintable(footer));
}

void TestWorksheet::stepsInTwoColumns_data()
{
    QTest::addColumn<Worksheet::Paper>("paper");
    QTest::addColumn<int>("mostPages");
    // Letter is shorter than A4, so the same 40 workings are allowed more pages on it.
    QTest::newRow("A4") << Worksheet::Paper::A4 << 8;
    QTest::newRow("Letter") << Worksheet::Paper::Letter << 10;
}

// The steps of 16-bit numbers in base 10 to base 2 side by side, each task's
// steps whole on one page.
void TestWorksheet::stepsInTwoColumns()
{
    QFETCH(Worksheet::Paper, paper);
    QFETCH(int, mostPages);
    Worksheet sheet = sheetOf(record(10, 2, 0, 65535), 12, 40, Worksheet::Key::Steps);
    sheet.paper = paper;
    const ReadBack read = readBack(sheet);
    QVERIFY2(read.pages.key <= mostPages, qPrintable(QString::number(read.pages.key)));
    QCOMPARE(read.key.size(), size_t(40));
    // Matches a line of the page on which two heads stand side by side, such as "1. 40 → 101000
    // 5. 9 → 1001". The multiline option lets ^ and $ match at every line, not just at the ends of
    // the whole text.
    static const QRegularExpression twoHeads(
        QStringLiteral("^\\s*\\d+\\.\\s+\\d+ → [01]+\\s+\\d+\\.\\s+\\d+ → [01]+\\s*$"),
        QRegularExpression::MultilineOption);
    // One such line is enough to show that there are two columns. The message is cut to its first
    // 2000 characters.
    QVERIFY2(read.keyText.contains(twoHeads), qPrintable(read.keyText.left(2000)));
    const QStringList keyPages = read.pageTexts.mid(read.pages.sheet);
    for (const auto &[number, entry] : read.key) {
        const QString head = QStringLiteral("%1. %2 → %3").arg(number).arg(entry.task, entry.answer);
        // Looks for the page that holds the head of the task. The right answer closes the working,
        // so if it is on that page too, the steps between them have not run over to the next.
        const auto page = std::find_if(keyPages.cbegin(), keyPages.cend(),
            [&head](const QString &text) { return collapsed(text).contains(head); });
        QVERIFY2(page != keyPages.cend(), qPrintable(head));
        QVERIFY2(collapsed(*page).contains(QStringLiteral("Right answer: %1").arg(entry.answer)), qPrintable(head));
    }
}

void TestWorksheet::readingNamed_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("footer");
    const DrillSettings twos = withForm(record(2, 10), SignedForm::TwosComplement);
    // The strings given as plain literals are taken by QTest as UTF-8 and stored as QString, so
    // the Czech and Russian rows below keep their letters. The footer text spans two neighbouring
    // parts on purpose, which also fixes their order.
    QTest::newRow("Q4.4, two's complement")
        << withPoint(twos, PointForm::FixedPoint) << "en"
        << "Each number in base 10 stands for a pattern of 8 bits in fixed point Q4.4, two's complement."
        << "two's complement, 8 bits · fixed point Q4.4";
    QTest::newRow("Q12.4, unsigned")
        << withPoint(record(10, 16, 0, 65535), PointForm::FixedPoint) << "en"
        << "Each number in base 10 stands for a pattern of 16 bits in fixed point Q12.4, unsigned."
        << "numbers 0 to 65535 · fixed point Q12.4";
    QTest::newRow("half precision") << withPoint(record(16, 10, 0, 65535), PointForm::FloatingPoint) << "en"
                                    << "Each number in base 10 stands for a pattern of 16 bits in IEEE 754 half "
                                       "precision: a sign bit, 5 exponent bits of bias 15 and 10 fraction bits."
                                    << "floating point, IEEE 754 half precision";
    // The footer goes straight from the range to the floating point format. Two's complement is
    // set in these settings, and would stand between the two if it were named.
    QTest::newRow("minifloat, a signed form idle")
        << withPoint(twos, PointForm::FloatingPoint) << "en"
        << "Each number in base 10 stands for an 8-bit minifloat: a sign bit, 4 exponent bits of bias 7 and 3 "
           "fraction bits."
        << "numbers 0 to 255 · floating point, 8-bit minifloat";
    QTest::newRow("Q4.4 in Czech") << withPoint(twos, PointForm::FixedPoint) << "cs"
                                   << "Každé číslo v desítkové soustavě znamená vzor 8 bitů v pevné řádové čárce "
                                      "Q4.4, dvojkový doplněk."
                                   << "pevná řádová čárka Q4.4";
    QTest::newRow("half precision in Russian")
        << withPoint(record(10, 2, 0, 65535), PointForm::FloatingPoint) << "ru"
        << "Каждое число в десятичной системе означает шаблон из 16 битов в половинной точности IEEE 754: бит "
           "знака, 5 битов порядка со смещением 15 и 10 битов дробной части."
        << "плавающая запятая, половинная точность IEEE 754";
    // Neither base 8 nor base 10 shows a bit pattern that a point could be read into, so the fixed
    // point set here has no effect and the empty strings stand for nothing to name.
    QTest::newRow("no pattern side") << withPoint(record(8, 10), PointForm::FixedPoint) << "en"
                                     << ""
                                     << "";
}

// The instructions and the footer name the reading, in the sheet's language;
// the sheet shows them as they are.
void TestWorksheet::readingNamed()
{
    QFETCH(DrillSettings, settings);
    QFETCH(QString, language);
    QFETCH(QString, instruction);
    QFETCH(QString, footer);
    const LoadedCatalog catalog(language);
    const Worksheet sheet = sheetOf(settings, 8, 10, Worksheet::Key::None);
    const QStringList instructions = sheet.instructions();
    // The reading adds exactly one instruction. A signed form in fixed point is named within that
    // sentence and gets none of its own.
    QCOMPARE(instructions.size(), instruction.isEmpty() ? 1 : 2);
    if (instruction.isEmpty()) {
        QVERIFY2(!sheet.footer().contains(QLatin1String("point")), qPrintable(sheet.footer()));
        return;
    }
    QCOMPARE(instructions.last(), instruction);
    QVERIFY2(sheet.footer().contains(footer), qPrintable(sheet.footer()));
    const QString text = collapsed(readBack(sheet).sheetText);
    QVERIFY2(text.contains(collapsed(instruction)), qPrintable(text));
}

void TestWorksheet::pointKeyInTheSheetsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<DrillSettings>("settings");
    DrillSettings q44 = withPoint(withForm(record(2, 10), SignedForm::TwosComplement), PointForm::FixedPoint);
    // The separator belongs to the settings of the drill. Loading a catalog changes only the
    // texts, so the rows for Czech and Russian have to set the comma themselves.
    q44.decimalSeparator = u',';
    DrillSettings half = withPoint(record(10, 16, 0, 65535), PointForm::FloatingPoint);
    half.decimalSeparator = u',';
    QTest::newRow("Q4.4 in Czech") << "cs" << q44;
    QTest::newRow("half precision in Russian") << "ru" << half;
}

// A key with steps in Czech or Russian writes its decimals with a comma, in
// the tasks, the answers and the working, and every answer is marked "Ok".
void TestWorksheet::pointKeyInTheSheetsLanguage()
{
    QFETCH(QString, language);
    QFETCH(DrillSettings, settings);
    const LoadedCatalog catalog(language);
    const Worksheet sheet = sheetOf(settings, 2027, 30, Worksheet::Key::Steps);
    const ReadBack read = readBack(sheet);
    QCOMPARE(read.key.size(), size_t(30));
    const QString key = collapsed(read.drawnKey);
    // The words of this working are looked up in the context "Correction", whereas the test with
    // whole numbers finds them under "MainWindow".
    const QString rightAnswer = catalog.translate("Correction", "Right answer: %1").section(QLatin1Char('%'), 0, 0);
    QCOMPARE(key.count(rightAnswer.trimmed()), 30);
    // Needs a digit on both sides of the point, so the one after a number at the end of a sentence
    // is no match.
    const QRegularExpression pointInDecimal(QStringLiteral("\\d\\.\\d"));
    for (const auto &[number, entry] : read.key) {
        // The decimal number is the task if base 10 is the source, as in the half precision row,
        // and the answer otherwise, as in the Q4.4 row.
        const QString decimal = settings.baseSource == 10 ? entry.task : entry.answer;
        QVERIFY2(!decimal.contains(u'.'), qPrintable(decimal));
        QCOMPARE(Drill::markAnswer(entry.task, entry.answer, sheet.boundedSettings()), Drill::Mark::Ok);
        // The value comes from the sheet by position, so a task that reads "NaN" is worked with
        // the very pattern that was dealt.
        const QStringList lines = Worksheet::stepLines(sheet.tasks().at(number - 1).value, sheet.boundedSettings());
        for (const QString &line : lines) {
            // In fixed point the pattern's binary point stays a point.
            QString withoutPatterns = line;
            // Takes out patterns such as 0101.1000 before looking for points. A decimal like 5.5
            // written with a point would stay and fail the check below.
            withoutPatterns.remove(QRegularExpression(QStringLiteral("[01]+\\.[01]+")));
            QVERIFY2(!withoutPatterns.contains(pointInDecimal), qPrintable(line));
            QVERIFY2(key.contains(collapsed(line)), qPrintable(line));
        }
    }
}

void TestWorksheet::dealtValues_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<int>("count");
    QTest::newRow("wide, 200 tasks") << record(10, 2, 0, 65535) << 200;
    QTest::newRow("40 of 40 values") << record(10, 2, 100, 139) << 40;
    QTest::newRow("200 of 7 values") << record(10, 2, 3, 9) << 200;
    QTest::newRow("200 of 1 value") << record(10, 2, 5, 5) << 200;
    QTest::newRow("45 of 2 values") << record(10, 2, 0, 1) << 45;
}

// Each value from the drill's draw; none twice before the range is used up,
// and so as often as any other, give or take one.
void TestWorksheet::dealtValues()
{
    QFETCH(DrillSettings, settings);
    QFETCH(int, count);
    // The settings are used without bounding, so the rows must keep to ranges that are valid as
    // they stand.
    const int span = settings.rangeMax - settings.rangeMin + 1;
    for (const quint32 seed : { 0U, 17U, 65536U }) {
        const QList<int> values = Worksheet::dealValues(seed, count, settings);
        QCOMPARE(values.size(), count);
        // The same seed, count and settings have to give the same list, or a sheet could not be
        // made again from its footer.
        QCOMPARE(Worksheet::dealValues(seed, count, settings), values);
        // The first is the drill's own first draw of the seed.
        QCOMPARE(values.first(), Drill::dealValues(seed, settings).first());
        std::map<int, int> times;
        for (const int value : values) {
            QVERIFY(value >= settings.rangeMin && value <= settings.rangeMax);
            ++times[value];
        }
        // Whole rounds through the range. 200 tasks from 7 values are 28 rounds and 4 more, so
        // four values come 29 times and three 28 times; 45 from 2 values come 23 and 22 times.
        // With 65536 values it is 0, and each value seen may come just once.
        const int fewest = count / span;
        for (const auto &[value, seen] : times)
            QVERIFY2(seen == fewest || seen == fewest + 1, qPrintable(QString::number(value)));
        // The map holds only values that were dealt. Its size shows that none was left out when
        // there are tasks enough: 7 of 7 values in 200 tasks, but 200 different ones from the wide
        // range.
        QCOMPARE(int(times.size()), qMin(span, count));
    }
}

void TestWorksheet::paperOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Worksheet::Paper>("paper");
    QTest::newRow("en_US") << QStringLiteral("en_US") << Worksheet::Paper::Letter;
    // The territory decides, not the language: Spanish gives Letter for the United States and
    // Mexico but A4 for Spain, and English gives A4 for Britain and Australia.
    QTest::newRow("es_US") << QStringLiteral("es_US") << Worksheet::Paper::Letter;
    QTest::newRow("en_CA") << QStringLiteral("en_CA") << Worksheet::Paper::Letter;
    QTest::newRow("fr_CA") << QStringLiteral("fr_CA") << Worksheet::Paper::Letter;
    QTest::newRow("es_MX") << QStringLiteral("es_MX") << Worksheet::Paper::Letter;
    QTest::newRow("en_PH") << QStringLiteral("en_PH") << Worksheet::Paper::Letter;
    QTest::newRow("en_GB") << QStringLiteral("en_GB") << Worksheet::Paper::A4;
    QTest::newRow("en_AU") << QStringLiteral("en_AU") << Worksheet::Paper::A4;
    QTest::newRow("cs_CZ") << QStringLiteral("cs_CZ") << Worksheet::Paper::A4;
    QTest::newRow("ru_RU") << QStringLiteral("ru_RU") << Worksheet::Paper::A4;
    QTest::newRow("es_ES") << QStringLiteral("es_ES") << Worksheet::Paper::A4;
}

void TestWorksheet::paperOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(Worksheet::Paper, paper);
    QCOMPARE(Worksheet::paperFor(QLocale(locale)), paper);
}

void TestWorksheet::paperFromEnvironment_data()
{
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("paperVariable");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<Worksheet::Paper>("paper");
    // The columns stand in order of precedence, and an empty string means that the variable is not
    // set at all.
    QTest::newRow("LANG alone") << QString() << QString() << QStringLiteral("en_US.UTF-8") << Worksheet::Paper::Letter;
    QTest::newRow("LC_PAPER over LANG") << QString() << QStringLiteral("cs_CZ.UTF-8") << QStringLiteral("en_US.UTF-8")
                                        << Worksheet::Paper::A4;
    QTest::newRow("LC_ALL over LC_PAPER")
        << QStringLiteral("en_CA.UTF-8") << QStringLiteral("de_DE.UTF-8") << QString() << Worksheet::Paper::Letter;
    // LC_ALL wins even when it names the plain C locale. That has no territory, so the paper is A4
    // in spite of the American LANG.
    QTest::newRow("C locale") << QStringLiteral("C") << QString() << QStringLiteral("en_US.UTF-8")
                              << Worksheet::Paper::A4;
    QTest::newRow("C.UTF-8") << QString() << QString() << QStringLiteral("C.UTF-8") << Worksheet::Paper::A4;
    QTest::newRow("nothing set") << QString() << QString() << QString() << Worksheet::Paper::A4;
}

void TestWorksheet::paperFromEnvironment()
{
    QFETCH(QString, all);
    QFETCH(QString, paperVariable);
    QFETCH(QString, lang);
    QFETCH(Worksheet::Paper, paper);
    // A variable that was not set comes back as a null array and one set to nothing as an empty
    // one. The difference matters when they are put back below.
    const QByteArray saved[] = { qgetenv("LC_ALL"), qgetenv("LC_PAPER"), qgetenv("LANG") };
    const char *names[] = { "LC_ALL", "LC_PAPER", "LANG" };
    const QString values[] = { all, paperVariable, lang };
    for (int i = 0; i < 3; ++i) {
        if (values[i].isEmpty())
            qunsetenv(names[i]);
        else
            qputenv(names[i], values[i].toLatin1());
    }
    // The result is kept and compared only after the variables are restored. QCOMPARE leaves the
    // function when it fails, and the tests after this one would then run with the environment of
    // this row.
    const Worksheet::Paper found = Worksheet::defaultPaper();
    for (int i = 0; i < 3; ++i) {
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
    }
    QCOMPARE(found, paper);
}

// A failed write leaves what was there byte for byte; a whole PDF replaces it.
void TestWorksheet::saveReplacesOnlyWithWholeFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    const QByteArray before = "the teacher's own file\n";
    {
        // The block closes the file, and so writes it out, before anything is saved over it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(before);
    }
    const Worksheet sheet = sheetOf(record(2, 10), 1, 40, Worksheet::Key::Steps);
    {
        // The shortage lasts as long as this object. The block ends it before the last save, which
        // has to succeed under the same name.
        const FullDisk full(4096);
        const WorksheetPdf::Saved saved = WorksheetPdf::save(sheet, file);
        QVERIFY(!saved.written);
        QVERIFY(!saved.reason.isEmpty());
    }
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), before);
    in.close();
    // Hidden files are listed as well, so a partly written temporary file left behind by the
    // failed save would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("sheet.pdf") });

    // A plain file where the folder should be.
    const WorksheetPdf::Saved nowhere = WorksheetPdf::save(sheet, file + QStringLiteral("/inside.pdf"));
    QVERIFY(!nowhere.written);
    QVERIFY(!nowhere.reason.isEmpty());

    const WorksheetPdf::Saved saved = WorksheetPdf::save(sheet, file);
    QVERIFY(saved.written);
    QCOMPARE(saved.pages.sheet, 1);
    // The file is opened anew by its name, so this reads what stands there after the save, even if
    // a new file took the place of the old one.
    QVERIFY(in.open(QIODevice::ReadOnly));
    QVERIFY(in.readAll().startsWith("%PDF-"));
}

void TestWorksheet::savedOnlyOverAFile_data()
{
    // The word in this column selects, in the test, what is put at the path before saving; "new"
    // leaves it empty.
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("written");
    QTest::newRow("a new name") << "new" << true;
    QTest::newRow("a regular file") << "file" << true;
    QTest::newRow("the user's own link to a file") << "own link" << true;
    QTest::newRow("a named pipe") << "fifo" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a device, run as root") << "device" << false;
    QTest::newRow("a link to a named pipe") << "link to fifo" << false;
    QTest::newRow("a link of another user's") << "others' link" << false;
}

// As the window's Save PDF... and --worksheet both write: over a new name or
// a regular file only, and through links the user owns; anything else stays.
void TestWorksheet::savedOnlyOverAFile()
{
    QFETCH(QString, what);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    const QString target = dir.filePath(QStringLiteral("target.pdf"));
    // The POSIX calls below take the name as bytes, in the encoding that Qt itself uses for file
    // names.
    const QByteArray name = QFile::encodeName(file);
    const QByteArray before = "the teacher's own file\n";
    // True only if the file could be opened and took all the bytes, so a faulty setup isn't
    // mistaken for a result of saving.
    const auto writeFile = [&](const QString &at) {
        QFile out(at);
        return out.open(QIODevice::WriteOnly) && out.write(before) == before.size();
    };
    if (what == QLatin1String("file")) {
        QVERIFY(writeFile(file));
    } else if (what == QLatin1String("own link")) {
        QVERIFY(writeFile(target));
        QVERIFY(QFile::link(target, file));
    } else if (what == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(name.constData(), 0644) == 0);
    } else if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(file));
    } else if (what == QLatin1String("link to fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0644) == 0);
        QVERIFY(QFile::link(target, file));
    } else if (what != QLatin1String("new") && ::geteuid() != 0) {
        // This branch stands behind the cases that any user can set up and ahead of the two that
        // only root can. Run as root its condition is false and the chain goes on to those two;
        // "new" matches none of the branches and puts nothing at the path.
        QSKIP("needs root, to make a device or give a link to another user");
    } else if (what == QLatin1String("device")) {
        QVERIFY(::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
    } else if (what == QLatin1String("others' link")) {
        QVERIFY(writeFile(target));
        QVERIFY(QFile::link(target, file));
        // lchown changes the owner of the link itself; chown would follow it and change the
        // target.
        QVERIFY(::lchown(name.constData(), 65534, 65534) == 0);
    }
    struct stat status
    {
    };
    // lstat describes a link and not what it points to. For a new name it fails, which is no error
    // here, as the status is used only where saving is to be refused.
    const bool present = ::lstat(name.constData(), &status) == 0;
    const WorksheetPdf::Saved saved = WorksheetPdf::save(sheetOf(record(2, 10), 1, 10, Worksheet::Key::None), file);
    QCOMPARE(saved.written, written);
    // A reason is given exactly when nothing was written.
    QCOMPARE(saved.reason.isEmpty(), written);
    // For the rows with a link the contents are looked for in its target. The object only holds
    // the name here; it is opened further down, and just in the cases where that makes sense.
    QFile in(what.contains(QLatin1String("link")) ? target : file);
    if (written) {
        QVERIFY(in.open(QIODevice::ReadOnly));
        QVERIFY(in.readAll().startsWith("%PDF-"));
        // Saving through the user's own link must fill the target and leave the link in place. A
        // PDF moved over the name would have turned it into a regular file.
        QCOMPARE(QFileInfo(file).isSymLink(), what == QLatin1String("own link"));
        return;
    }
    struct stat after
    {
    };
    QVERIFY(present && ::lstat(name.constData(), &after) == 0);
    // The same inode shows that the object was not replaced by a new one, and the mode, which
    // includes the type of file, that a pipe is still a pipe and a folder a folder.
    QCOMPARE(after.st_ino, status.st_ino);
    QCOMPARE(after.st_mode, status.st_mode);
    if (what == QLatin1String("others' link")) {
        // The refusal for a link names its owner, unlike the general one below, and the file
        // behind the link must still have its old contents.
        QVERIFY2(saved.reason.contains(QStringLiteral(" is a link owned by ")), qPrintable(saved.reason));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), before);
    } else {
        // The contents are not read in these cases: opening a named pipe for reading would wait
        // for a writer that never comes.
        QCOMPARE(saved.reason, QStringLiteral("it is not a regular file"));
    }
}

int main(int argc, char **argv)
{
    // The source texts, and paper from nothing but what a test sets.
    qputenv("LC_ALL", "C");
    // Created only after the environment is set, since Qt takes its locale from there. That order
    // is why main is written out here instead of using QTEST_MAIN.
    QApplication app(argc, argv);
    TestWorksheet suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_worksheet.moc"
