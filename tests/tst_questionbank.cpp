// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction.h"
#include "drill.h"
#include "moodlereader.h"
#include "pointdrill.h"
#include "questionbank.h"
#include "questionfile.h"
#include "testsupport.h"
#include "worksheet.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <optional>

// Tests that a question bank built from a worksheet, written as GIFT or Moodle XML and read back,
// agrees with the drill it was dealt from. A test makes a worksheet, turns it into a bank, writes
// that to bytes and hands the bytes to a reader. The checkers then deal the same values again from
// the sheet's seed and recompute task, answer, slips and worked steps through the drill. They
// return a description of the first problem, or an empty string, which the tests print on failure.
// Other tests pin exact names, answer lists and file types, and what a save leaves on disk.
Q_DECLARE_METATYPE(QuestionFile::Format)
Q_DECLARE_METATYPE(std::optional<QuestionFile::Format>)

namespace {

using MoodleReader::Bank;

// The settings go in as given, with no bounding here. The code under test therefore meets
// out-of-range bases and limits itself, and the expected values are taken from the sheet's bounded
// settings later.
Worksheet sheetOf(
    const DrillSettings &settings, quint32 seed, int tasks = 40, const QString &preset = QStringLiteral("Binary"))
{
    Worksheet sheet;
    sheet.settings = settings;
    sheet.seed = seed;
    sheet.taskCount = tasks;
    sheet.presetName = preset;
    return sheet;
}

// Write and read must use the same format, since each reader understands one syntax only. What
// comes back has been through the real bytes, so escaping faults show up as differing texts.
Bank readBack(const QuestionBank &bank, QuestionFile::Format format)
{
    return format == QuestionFile::Format::Gift ? MoodleReader::readGift(QuestionFile::gift(bank))
                                                : MoodleReader::readMoodleXml(QuestionFile::moodleXml(bank));
}

// Returns a string literal, so the pointer stays valid for "%s" in row names and for failure
// messages.
const char *formatName(QuestionFile::Format format)
{
    return format == QuestionFile::Format::Gift ? "GIFT" : "Moodle XML";
}

// The slips a 0 % answer may stand for. They are the same four that questionProblem() later looks
// for, so the two lists have to change together.
bool isSlipForAnswer(Drill::Slip slip)
{
    return slip == Drill::Slip::TaskCopied || slip == Drill::Slip::SourceBase || slip == Drill::Slip::DigitsReversed
        || slip == Drill::Slip::BytesExchanged;
}

// The writings of the right answer with any number of its digits left out,
// on either side, that still stand for the same number; the padded one first.
QStringList sameNumberWritings(const QString &task, const QString &right, const DrillSettings &settings)
{
    // The cuts grow from 0, so the first entry is the full writing and the last one of the
    // shortest, which is what the caller relies on. For "011" in base 10, cut 0 gives "011" twice
    // and the repeat is dropped, cut 1 gives "11" and "01", cut 2 gives "1" and "0". Only "11"
    // still means eleven, so the list is "011", "11".
    const int destination = settings.baseDestination;
    QStringList writings;
    // Stops one short of the full length, so that the empty string is never tried as a writing.
    for (qsizetype cut = 0; cut < right.size(); ++cut) {
        // Both ends are cut because the digits that carry no value sit on the left in normal
        // order, but on the right when digits are reversed: "01100000" may then shrink to "011".
        for (const QString &writing : { right.mid(cut), right.left(right.size() - cut) }) {
            if (!writings.contains(writing) && Drill::markAnswer(task, writing, settings) == Drill::Mark::Ok
                && Drill::valueWrittenIn(writing, destination, settings)
                    == Drill::valueWrittenIn(right, destination, settings))
                writings.append(writing);
        }
    }
    return writings;
}

// Finds the answer a typed response would hit, taking the first match in the question's order. The
// pointer refers into the question's own list, so it is valid only while that question lives
// unchanged; null means that no answer matches.
const MoodleReader::Answer *answerFor(const MoodleReader::Question &question, const QString &typed)
{
    for (const MoodleReader::Answer &answer : question.answers) {
        bool number = false;
        const double typedNumber = typed.toDouble(&number);
        // Numerical questions compare values, so "011" hits an answer "11", and a response that is
        // no number hits nothing. Otherwise the whole text has to be equal, and leading zeros
        // count.
        const bool matches = question.type == QLatin1String("numerical")
            ? number && answer.text.toDouble() == typedNumber
            : answer.text.compare(typed, question.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
        if (matches)
            return &answer;
    }
    return nullptr;
}

// One question read back against the drill; what is wrong with it, or nothing.
QString questionProblem(const MoodleReader::Question &question, int value, const DrillSettings &settings)
{
    // Task and answer are recomputed from the dealt value and not taken from the question, so that
    // the drill alone decides what is right.
    const QString task = Drill::taskText(value, settings);
    const QString right = Drill::rightAnswer(value, settings);
    const bool numerical = question.type == QLatin1String("numerical");
    // The type is settled first, because the tolerance, the letter case forms and the matching
    // below all depend on it.
    if (!numerical && question.type != QLatin1String("shortanswer"))
        return QStringLiteral("a question of type ") + question.type;
    // In GIFT a numerical answer holds any response; only base 10 is a number there.
    if (numerical && settings.baseDestination != 10)
        return QStringLiteral("a numerical question for base %1").arg(settings.baseDestination);
    if (question.caseSensitive)
        return QStringLiteral("letter case must match");
    if (!question.name.contains(task) || !question.text.contains(task))
        return QStringLiteral("the task %1 is not in the name or the text").arg(task);
    // Joined with line breaks, so a missing, added or reordered step is a difference too.
    if (question.generalFeedback != Worksheet::stepLines(value, settings).join(u'\n'))
        return QStringLiteral("the general feedback is not the worked steps: ") + question.generalFeedback;

    const QList<Drill::Step> steps = Drill::workedSteps(value, settings);
    for (const MoodleReader::Answer &answer : question.answers) {
        // In a short answer "*" is a wildcard. At 100 % it would accept every response, and at 0 %
        // it would give one slip's feedback to all wrong ones.
        if (answer.text.trimmed().isEmpty() || answer.text == QLatin1String("*"))
            return QStringLiteral("an answer that matches any response");
        // A tolerance would accept neighbours: with 1, a response of 12 would pass for 11.
        if (numerical && answer.tolerance != 0.0)
            return QStringLiteral("a tolerance other than 0");
        // A short answer ignores letter case here, so the platform treats "ff" and "FF" alike. The
        // drill must therefore give the same verdict for the answer as written, in capitals and in
        // small letters.
        const QStringList typed = numerical ? QStringList { answer.text }
                                            : QStringList { answer.text, answer.text.toUpper(), answer.text.toLower() };
        for (const QString &form : typed) {
            const Drill::Mark mark = Drill::markAnswer(task, form, settings);
            if (answer.fraction == 100 && mark != Drill::Mark::Ok)
                return QStringLiteral("%1 is worth 100 % and not Ok").arg(form);
            // A wrong answer has to be wrong to the drill as well, be one of the four expected
            // slips, and carry exactly the text the correction shows for that slip with these
            // steps.
            if (answer.fraction == 0) {
                if (mark == Drill::Mark::Ok)
                    return QStringLiteral("%1 is worth 0 % and Ok").arg(form);
                const Drill::Slip slip = Drill::slip(value, form, settings);
                if (!isSlipForAnswer(slip) || answer.feedback != Correction::slipText(slip, steps))
                    return QStringLiteral("%1 has the feedback \"%2\"").arg(form, answer.feedback);
            }
        }
        // Only full marks or none are allowed, as the drill's verdict is either Ok or not.
        if (answer.fraction != 100 && answer.fraction != 0)
            return QStringLiteral("a fraction of %1").arg(answer.fraction);
    }

    // Every writing a pupil types: the padded one and the shortest; with a
    // point, the exact value and, in floating point, the shortest decimal.
    const QStringList writings = Drill::pointForm(settings) == PointForm::None
        ? sameNumberWritings(task, right, settings)
        : QStringList { right,
              settings.baseDestination == 10
                  ? PointDrill::decimalTask(value, PointDrill::readingOf(settings), settings.decimalSeparator)
                  : QString(right).remove(u'.') };
    // Tests the two ends of the list; with a single writing both are the same string. An empty
    // list yields empty strings, which match no answer because blank answers were turned down
    // above, so that case is reported as well.
    for (const QString &writing : { writings.value(0), writings.value(writings.size() - 1) }) {
        const MoodleReader::Answer *answer = answerFor(question, writing);
        if (!answer || answer->fraction != 100)
            return QStringLiteral("the right answer %1 is not worth 100 %").arg(writing);
    }
    // The known slips, each where the drill names its writing so.
    const QList<QPair<QString, Drill::Slip>> slips {
        { task, Drill::Slip::TaskCopied },
        { QString::number(value, settings.baseSource), Drill::Slip::SourceBase },
        { Drill::inverse(right), Drill::Slip::DigitsReversed },
        { Drill::rightAnswer(Drill::inverseWord(value), settings), Drill::Slip::BytesExchanged },
    };
    // Leaves out a writing that is no slip for this value. For 255 from base 10 to 16 the reversed
    // answer is "ff" again, which is right. A writing the drill names as another slip is skipped
    // under this name too.
    for (const auto &[typed, slip] : slips) {
        if (Drill::slip(value, typed, settings) != slip || Drill::markAnswer(task, typed, settings) == Drill::Mark::Ok)
            continue;
        // A copied task such as "0a" is no decimal number, and a numerical question could not list
        // it as an answer. The question should then have been a short answer, so this is a problem
        // and not a skip.
        bool decimal = false;
        const double number = typed.toDouble(&decimal);
        if (numerical && !decimal)
            return QStringLiteral("a numerical question that cannot hold the slip ") + typed;
        // A number holds no leading zeros: "06" for 60 is a slip, the 6 it stands for is none.
        if (numerical && Drill::slip(value, QString::number(qint64(number)), settings) != slip)
            continue;
        // Only the presence of some feedback is checked here; its wording was compared in the loop
        // over the answers.
        const MoodleReader::Answer *answer = answerFor(question, typed);
        if (!answer || answer->fraction != 0 || answer->feedback.isEmpty())
            return QStringLiteral("the slip %1 has no answer at 0 %").arg(typed);
    }
    return QString();
}

// Checks a bank as a whole, then each question in order. It must run under the same language the
// bank was built in, because the expected steps and slip texts are produced again here.
QString bankProblem(const Bank &read, const Worksheet &sheet)
{
    // Reader problems come first: after a syntax error the counts and texts below would only give
    // misleading messages.
    if (!read.problems.isEmpty())
        return read.problems.join(u'\n');
    // There must be exactly one category, placed before the first question, so that every question
    // falls under it.
    if (read.categories.size() != 1 || read.categoryAt.value(0) != 0)
        return QStringLiteral("not one category before the questions");
    // Bounded settings, because the raw ones may be impossible, such as base 1 or a lowest value
    // of -5. Dealing from them with the same seed and count gives the values in the order the
    // questions must have.
    const DrillSettings dealt = sheet.boundedSettings();
    const QList<int> values = Worksheet::dealValues(sheet.seed, sheet.taskCount, dealt);
    if (read.questions.size() != values.size())
        return QStringLiteral("%1 questions for %2 tasks").arg(read.questions.size()).arg(values.size());
    QSet<QString> ids;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const MoodleReader::Question &question = read.questions[i];
        // The ID number has to be present, unique within the bank and contain the seed. Uniqueness
        // cannot come from the value, since a sheet over a single value deals it every time.
        if (question.idNumber.isEmpty() || ids.contains(question.idNumber)
            || !question.idNumber.contains(QString::number(sheet.seed)))
            return QStringLiteral("question %1 has the ID number \"%2\"").arg(i + 1).arg(question.idNumber);
        ids.insert(question.idNumber);
        const QString problem = questionProblem(question, values[i], dealt);
        if (!problem.isEmpty())
            return QStringLiteral("question %1 (%2): %3").arg(i + 1).arg(question.name, problem);
    }
    return QString();
}

// Puts a translation in force for as long as the object lives; destroying a QTranslator also
// removes it from the application. Create it before the bank is built and keep it until the checks
// are done, or built and expected texts would be in different languages.
class LoadedCatalog
{
public:
    explicit LoadedCatalog(const QString &code)
    {
        // English is the language of the source texts and needs no catalog. If a catalog fails to
        // load nothing is installed and the texts stay English, which escapedInEveryLanguage()
        // notices in its last comparison.
        if (code != QLatin1String("en")
            && translator.load(QStringLiteral("digitrain_") + code, QStringLiteral(":/trans")))
            QCoreApplication::installTranslator(&translator);
    }

private:
    QTranslator translator;
};

// Empty when the file is well-formed XML to xmllint, else what it says.
QString xmllintProblem(const QString &file)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), file });
    // False after a minute without an end, and also when the program could not be started; either
    // way the caller gets a message and not an empty string.
    if (!lint.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAllStandardError());
}

// The type is judged from the content by the "file" tool. If the tool gives no output the result
// is empty, which equals none of the types the tests expect. Trimming removes the line break at
// the end of its output.
QString mimeType(const QString &file)
{
    QProcess typing;
    typing.start(QStringLiteral("file"), { QStringLiteral("--brief"), QStringLiteral("--mime-type"), file });
    typing.waitForFinished(60000);
    return QString::fromUtf8(typing.readAllStandardOutput()).trimmed();
}

// The QFile closes when the function returns, so the bytes are flushed before another process
// opens the returned path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    return path;
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase() before the rest. A
// slot ending in "_data" is not a test of its own: it fills the table for the slot of the same
// name, which then runs once per row. The names of such a pair must therefore change together.
class TestQuestionBank : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersAsTheDrillMarksThem_data();
    void answersAsTheDrillMarksThem();
    void dealtAsTheSheet();
    void namedAndNumbered();
    void numericalOnlyForPlainDecimals_data();
    void numericalOnlyForPlainDecimals();
    void escapedInEveryLanguage_data();
    void escapedInEveryLanguage();
    void neverLooksLikeHtml();
    void formatFromExtension_data();
    void formatFromExtension();
    void saveWritesWholeFileOrNothing();
};

// A failure here makes Qt Test skip all the other tests, so a missing tool is reported once by
// name and not as many odd mismatches.
void TestQuestionBank::initTestCase()
{
    for (const char *tool : { "xmllint", "file" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QFAIL(
                qPrintable(QStringLiteral("%1 is not installed (tools/deps.sh installs it)").arg(QLatin1String(tool))));
    }
}

// Settings of every kind a drill deals under, as a worksheet is tested with.
void TestQuestionBank::answersAsTheDrillMarksThem_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::newRow("2 to 10, narrow") << record(2, 10);
    QTest::newRow("2 to 10, digits reversed") << record(2, 10, 0, 255, true);
    QTest::newRow("10 to 2, digits reversed") << record(10, 2, 0, 255, true);
    QTest::newRow("16 to 2, wide, bytes exchanged") << record(16, 2, 0, 65535, false, true);
    QTest::newRow("2 to 16, wide, bytes exchanged") << record(2, 16, 256, 65535, false, true);
    QTest::newRow("10 to 16, 0 to 1000, bytes exchanged") << record(10, 16, 0, 1000, false, true);
    QTest::newRow("16 to 10, wide, bytes exchanged") << record(16, 10, 0, 65535, false, true);
    QTest::newRow("8 to 36, wide") << record(8, 36, 0, 65535);
    QTest::newRow("36 to 8, narrow") << record(36, 8);
    QTest::newRow("16 to 10, narrow") << record(16, 10);
    QTest::newRow("10 to 16, narrow") << record(10, 16);
    QTest::newRow("36 to 10, wide") << record(36, 10, 1000, 65535);
    QTest::newRow("8 to 2, wide, both twists") << record(8, 2, 0, 65535, true, true);
    QTest::newRow("2 to 16, wide, both twists") << record(2, 16, 0, 65535, true, true);
    QTest::newRow("one value") << record(10, 2, 42, 42);
    QTest::newRow("2 to 10, two's complement") << withForm(record(2, 10), SignedForm::TwosComplement);
    QTest::newRow("16 to 10, wide, two's complement")
        << withForm(record(16, 10, 0, 65535, false, true), SignedForm::TwosComplement);
    QTest::newRow("10 to 16, wide, one's complement") << withForm(record(10, 16, 0, 65535), SignedForm::OnesComplement);
    QTest::newRow("2 to 10, one's complement") << withForm(record(2, 10, 0, 255, true), SignedForm::OnesComplement);
    QTest::newRow("10 to 2, sign and magnitude, digits reversed")
        << withForm(record(10, 2, 100, 255, true), SignedForm::SignAndMagnitude);
    QTest::newRow("8 to 10, sign and magnitude") << withForm(record(8, 10), SignedForm::SignAndMagnitude);
    QTest::newRow("2 to 10, Q4.4 two's complement")
        << withPoint(withForm(record(2, 10), SignedForm::TwosComplement), PointForm::FixedPoint);
    QTest::newRow("10 to 2, Q5.3, digits reversed") << withPoint(record(10, 2, 0, 255, true), PointForm::FixedPoint, 3);
    QTest::newRow("16 to 10, wide, half precision") << withPoint(record(16, 10, 0, 65535), PointForm::FloatingPoint);
    QTest::newRow("10 to 16, wide, half precision, bytes exchanged")
        << withPoint(record(10, 16, 0, 65535, false, true), PointForm::FloatingPoint);
    QTest::newRow("10 to 2, minifloat") << withPoint(record(10, 2), PointForm::FloatingPoint);
    QTest::newRow("out of every limit") << record(1, 99, -5, 99999, false, true);
}

// Every 100 % answer is marked "Ok" by the drill, every 0 % answer is not and
// is named as its slip, both in either letter case, and nothing is missing.
void TestQuestionBank::answersAsTheDrillMarksThem()
{
    // Each row deals 30 sheets of 40 tasks, so 1200 questions, and checks them in both formats.
    // The seeds are multiples of 7919, and a failure message gives the seed that reproduces it.
    QFETCH(DrillSettings, settings);
    QTemporaryDir dir;
    for (quint32 seed = 1; seed <= 30; ++seed) {
        const Worksheet sheet = sheetOf(settings, seed * 7919);
        const QuestionBank bank = QuestionBank::of(sheet);
        // One bank is written in both formats, so a problem in just one of them points to that
        // writer or its reader.
        for (const QuestionFile::Format format : { QuestionFile::Format::Gift, QuestionFile::Format::MoodleXml }) {
            const QString problem = bankProblem(readBack(bank, format), sheet);
            QVERIFY2(problem.isEmpty(),
                qPrintable(QStringLiteral("%1, seed %2: %3")
                               .arg(QLatin1String(formatName(format)))
                               .arg(sheet.seed)
                               .arg(problem)));
        }
        // The outside XML check starts a process, so it runs for one bank per row; the reader
        // still covers all 30.
        if (seed == 1) {
            const QString xml = writeFile(dir, QStringLiteral("bank.xml"), QuestionFile::moodleXml(bank));
            const QString lint = xmllintProblem(xml);
            QVERIFY2(lint.isEmpty(), qPrintable(lint));
        }
    }
}

// The same seed gives the sheet's tasks in the sheet's order, and more
// questions than a sheet holds begin with the sheet's.
void TestQuestionBank::dealtAsTheSheet()
{
    // The expected tasks come from the sheet itself, so number and text are compared with what a
    // printed sheet would hold.
    const Worksheet sheet = sheetOf(record(2, 16, 0, 65535), 4242, 200);
    const QuestionBank bank = QuestionBank::of(sheet);
    const QList<Worksheet::Task> tasks = sheet.tasks();
    QCOMPARE(bank.questions.size(), tasks.size());
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        QCOMPARE(bank.questions[i].number, tasks[i].number);
        QCOMPARE(bank.questions[i].task, tasks[i].text);
    }

    // Only the count differs between the two sheets. The first 200 tasks must stay the same, so
    // the count may not influence how values are drawn from the seed.
    Worksheet longer = sheet;
    longer.taskCount = QuestionBank::maxQuestions;
    const QuestionBank many = QuestionBank::of(longer);
    QCOMPARE(many.questions.size(), QuestionBank::maxQuestions);
    for (qsizetype i = 0; i < tasks.size(); ++i)
        QCOMPARE(many.questions[i].task, tasks[i].text);
    // Counts outside the range are bounded, not refused: 1001 gives the maximum and 0 gives one
    // question.
    QCOMPARE(QuestionBank::of(sheetOf(record(2, 10), 1, 1001)).questions.size(), QuestionBank::maxQuestions);
    QCOMPARE(QuestionBank::of(sheetOf(record(2, 10), 1, 0)).questions.size(), 1);
}

// As a teacher reads the bank in the platform's list, in English.
void TestQuestionBank::namedAndNumbered()
{
    Worksheet sheet = sheetOf(record(2, 10), 42, 40, QStringLiteral("Binary"));
    const QuestionBank bank = QuestionBank::of(sheet);
    QCOMPARE(bank.category, QStringLiteral("Binary · base 2 to base 10 · seed 42"));
    QCOMPARE(
        QuestionFile::categoryPath(bank), QStringLiteral("$course$/top/Radixia/Binary · base 2 to base 10 · seed 42"));

    // Number 7 of 40 tasks, for the value 11. The name pads the number to the width of the count,
    // so 40 gives "07", while the ID number keeps a plain 7 after the seed 42.
    const QuestionBank::Question question = QuestionBank::question(7, 40, 11, sheet);
    QCOMPARE(question.name, QStringLiteral("07 · 00001011 (base 2) to base 10"));
    QCOMPARE(question.idNumber, QStringLiteral("radixia-42-7"));
    QCOMPARE(question.text, QStringLiteral("Write the number 00001011 of base 2 in base 10."));
    QVERIFY(question.numerical);
    // The padding follows the number of digits in the count: 999 gives three places, 1000 gives
    // four. The names thus sort as text in the order of the tasks.
    QCOMPARE(QuestionBank::question(7, 999, 11, sheet).name.left(6), QStringLiteral("007 · "));
    QCOMPARE(QuestionBank::question(7, 1000, 11, sheet).name.left(7), QStringLiteral("0007 · "));

    // The twists and the signed form that apply, a sentence a line.
    sheet.settings = withForm(record(2, 10, 0, 255, true), SignedForm::TwosComplement);
    // 255 is eight ones, which read the same from either end, so the reversed order shows only in
    // the added sentence and not in the digits.
    QCOMPARE(QuestionBank::question(1, 40, 255, sheet).text,
        QStringLiteral("Write the number 11111111 of base 2 in base 10.\n"
                       "Numbers in base 2 are written least significant digit first.\n"
                       "The numbers are signed, in 8-bit two's complement."));

    // A category's name holds a "/" only doubled.
    sheet.presetName = QStringLiteral("7/8 A");
    // The sheet still has reversed digits and two's complement from above, yet the category names
    // only the preset, the bases and the seed.
    QCOMPARE(QuestionFile::categoryPath(QuestionBank::of(sheet)),
        QStringLiteral("$course$/top/Radixia/7//8 A · base 2 to base 10 · seed 42"));
}

// Each row gives the 100 % and the 0 % answers in the exact order expected. In the row for 10 in
// base 16, the padded "010" reads the same backwards and is right, so the reversed slip appears
// only as "01", from the short "10".
void TestQuestionBank::numericalOnlyForPlainDecimals_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("numerical");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<QStringList>("slips");

    // Numbers drop their leading zeros. The copied task 00001011 becomes 1011, and the padded
    // answer 011 read backwards gives 110.
    QTest::newRow("2 to 10") << record(2, 10) << 11 << true << QStringList { QStringLiteral("11") }
                             << QStringList { QStringLiteral("1011"), QStringLiteral("110") };
    // The task's digits "0a" are no number, and its copy is a slip worth naming.
    QTest::newRow("16 to 10, a letter in the task")
        << record(16, 10) << 10 << false << QStringList { QStringLiteral("010"), QStringLiteral("10") }
        << QStringList { QStringLiteral("0a"), QStringLiteral("a"), QStringLiteral("01") };
    // "ff" reversed is still "ff", so the copied 255 is the only slip left.
    QTest::newRow("10 to 16") << record(10, 16) << 255 << false << QStringList { QStringLiteral("ff") }
                              << QStringList { QStringLiteral("255") };
    // 6 is 00000110, so reversed 01100000 is right, and its trailing zeros may go, which gives
    // 011. The slips are the task with and without its padding, then the answer in normal digit
    // order, again in both lengths.
    QTest::newRow("10 to 2, digits reversed") << record(10, 2, 0, 255, true) << 6 << false
                                              << QStringList { QStringLiteral("01100000"), QStringLiteral("011") }
                                              << QStringList { QStringLiteral("006"), QStringLiteral("6"),
                                                     QStringLiteral("00000110"), QStringLiteral("110") };
    // Exchanging the bytes of 0x1200 gives 0x0012, whose 16 bits are the right answer. Those bits
    // read backwards are 0100100000000000, and the bits of 0x1200 left unexchanged are
    // 0001001000000000; both are also listed without the zeros that can be dropped.
    QTest::newRow("16 to 2, wide, bytes exchanged")
        << record(16, 2, 0, 65535, false, true) << 0x1200 << false
        << QStringList { QStringLiteral("0000000000010010"), QStringLiteral("10010") }
        << QStringList { QStringLiteral("0012"), QStringLiteral("12"), QStringLiteral("1200"),
               QStringLiteral("0100100000000000"), QStringLiteral("01001"), QStringLiteral("0001001000000000"),
               QStringLiteral("1001000000000") };
    // In 8 bits 251 stands for 251 - 256 = -5. The pattern has no leading zeros, so the copied
    // task and the value in base 2 are one and the same slip.
    QTest::newRow("2 to 10, two's complement, negative")
        << withForm(record(2, 10), SignedForm::TwosComplement) << 251 << true << QStringList { QStringLiteral("-5") }
        << QStringList { QStringLiteral("11111011") };
    // Both zeros are right; a numerical question reads them as one number.
    QTest::newRow("2 to 10, one's complement, minus zero")
        << withForm(record(2, 10), SignedForm::OnesComplement) << 255 << true << QStringList { QStringLiteral("0") }
        << QStringList { QStringLiteral("11111111") };
}

// A numerical question only where every answer is a plain decimal number, so
// that the platform reads a response as the drill does; the slips in order.
void TestQuestionBank::numericalOnlyForPlainDecimals()
{
    QFETCH(DrillSettings, settings);
    QFETCH(int, value);
    QFETCH(bool, numerical);
    QFETCH(QStringList, right);
    QFETCH(QStringList, slips);
    const QuestionBank::Question question = QuestionBank::question(1, 1, value, sheetOf(settings, 1, 1));
    QCOMPARE(question.numerical, numerical);
    QStringList rightRead;
    QStringList slipsRead;
    // The conditional picks one of the two lists itself, not a copy, so the append lands in
    // rightRead or slipsRead. Every answer not worth 100 % counts as a slip here.
    for (const QuestionBank::Answer &answer : question.answers)
        (answer.fraction == 100 ? rightRead : slipsRead).append(answer.text);
    // Joined into one string, the order counts and a failure prints both lists in full.
    QCOMPARE(rightRead.join(u' '), right.join(u' '));
    QCOMPARE(slipsRead.join(u' '), slips.join(u' '));
}

void TestQuestionBank::escapedInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QuestionFile::Format>("format");
    for (const char *language : { "en", "cs", "ru" }) {
        for (const QuestionFile::Format format : { QuestionFile::Format::Gift, QuestionFile::Format::MoodleXml }) {
            QTest::addRow("%s, %s", language, formatName(format)) << QString::fromLatin1(language) << format;
        }
    }
}

// A preset named with every character that either format gives a meaning to
// comes back as it was named, in the category and in every text a question has.
void TestQuestionBank::escapedInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QuestionFile::Format, format);
    // Has to stand before the bank is built, as the texts are translated while building, and it
    // stays in force until the end of the test.
    const LoadedCatalog catalog(language);
    // The "\\n" is a backslash and the letter n, which must not come back as a line break.
    // Likewise "&lt;" must return as those four characters and not as "<", and "]]>" would end a
    // CDATA section early.
    const QString preset = QStringLiteral("~=#{}:\\ \\n // #### ]]> &lt; & < > \" ' Třída Класс");
    const Worksheet sheet
        = sheetOf(withForm(record(2, 10, 0, 65535, false, true), SignedForm::TwosComplement), 99, 40, preset);
    const QuestionBank bank = QuestionBank::of(sheet);
    // Checked before the preset is added to the questions, since bankProblem() compares with the
    // drill's exact texts and would reject the longer ones.
    const QString problem = bankProblem(readBack(bank, format), sheet);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The name in every text a question has, for every escape of the format.
    QuestionBank named = bank;
    for (QuestionBank::Question &question : named.questions) {
        question.name += u' ' + preset;
        question.text += u'\n' + preset;
        question.generalFeedback += u'\n' + preset;
        for (QuestionBank::Answer &answer : question.answers) {
            // Only the feedback of slips is extended; the right answers keep whatever they have.
            if (answer.fraction == 0)
                answer.feedback += u' ' + preset;
        }
    }
    QTemporaryDir dir;
    const QByteArray bytes
        = format == QuestionFile::Format::Gift ? QuestionFile::gift(named) : QuestionFile::moodleXml(named);
    const QString file = writeFile(
        dir, format == QuestionFile::Format::Gift ? QStringLiteral("bank.gift") : QStringLiteral("bank.xml"), bytes);
    if (format == QuestionFile::Format::MoodleXml) {
        const QString lint = xmllintProblem(file);
        QVERIFY2(lint.isEmpty(), qPrintable(lint));
    }
    // Invalid UTF-8 is replaced when decoded and would not encode back to the same bytes, so
    // equality shows that the output is valid.
    QVERIFY(QString::fromUtf8(bytes).toUtf8() == bytes);

    const Bank read = readBack(named, format);
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(u'\n')));
    QCOMPARE(read.categories, QStringList { QuestionFile::categoryPath(bank) });
    // The " // " of the preset appears as "////", because each slash in a category's name is
    // doubled.
    QVERIFY(read.categories.constFirst().contains(QStringLiteral("~=#{}:\\ \\n ////")));
    QCOMPARE(read.questions.size(), named.questions.size());
    // Compared field by field with what was written, not with the drill, since the texts now carry
    // the preset as well.
    for (qsizetype i = 0; i < named.questions.size(); ++i) {
        const QuestionBank::Question &written = named.questions[i];
        const MoodleReader::Question &question = read.questions[i];
        QCOMPARE(question.name, written.name);
        QCOMPARE(question.text, written.text);
        QCOMPARE(question.textFormat,
            format == QuestionFile::Format::Gift ? QStringLiteral("plain") : QStringLiteral("plain_text"));
        QCOMPARE(question.generalFeedback, written.generalFeedback);
        QCOMPARE(question.idNumber, written.idNumber);
        QCOMPARE(question.answers.size(), written.answers.size());
        for (qsizetype a = 0; a < written.answers.size(); ++a) {
            QCOMPARE(question.answers[a].text, written.answers[a].text);
            QCOMPARE(question.answers[a].fraction, double(written.answers[a].fraction));
            QCOMPARE(question.answers[a].feedback, written.answers[a].feedback);
        }
    }
    // In the catalog's words.
    QCOMPARE(bank.questions.constFirst().text.startsWith(QLatin1String("Write the number")),
        language == QLatin1String("en"));
}

// Moodle types an uploaded file by its content: a GIFT file whose preset
// is named like a page of HTML is still plain text, and a name with a line
// break or a control character keeps the XML well-formed.
void TestQuestionBank::neverLooksLikeHtml()
{
    QTemporaryDir dir;
    // U+0001 is not allowed in XML 1.0, not even as a character reference, so escaping alone
    // cannot keep it; the writer has to leave it out or replace it.
    const Worksheet sheet = sheetOf(
        record(16, 2), 5, 3, QStringLiteral("<!DOCTYPE html><html><head><title>x</title></head><body>\n\x01"));
    const QuestionBank bank = QuestionBank::of(sheet);
    const QString gift = writeFile(dir, QStringLiteral("bank.gift"), QuestionFile::gift(bank));
    QCOMPARE(mimeType(gift), QStringLiteral("text/plain"));
    const Bank read = MoodleReader::readGift(QuestionFile::gift(bank));
    // A raw line break in the preset would end the category line in GIFT and spill the rest into
    // the questions, so one category and three questions show that it was contained.
    QCOMPARE(read.categories.size(), 1);
    QCOMPARE(read.questions.size(), 3);

    const QString xml = writeFile(dir, QStringLiteral("bank.xml"), QuestionFile::moodleXml(bank));
    const QString lint = xmllintProblem(xml);
    QVERIFY2(lint.isEmpty(), qPrintable(lint));
    QCOMPARE(mimeType(xml), QStringLiteral("text/xml"));
}

// Only the last extension of the file name counts, in either letter case. "bank.gift.bak" has no
// format, a bare "gift" has no extension, and a dot in a folder's name is ignored.
void TestQuestionBank::formatFromExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<std::optional<QuestionFile::Format>>("format");
    QTest::newRow(".gift") << QStringLiteral("/tmp/bank.gift") << std::optional(QuestionFile::Format::Gift);
    QTest::newRow(".GIFT") << QStringLiteral("bank.GIFT") << std::optional(QuestionFile::Format::Gift);
    QTest::newRow(".txt") << QStringLiteral("bank.txt") << std::optional(QuestionFile::Format::Gift);
    QTest::newRow(".xml") << QStringLiteral("a.b/bank.xml") << std::optional(QuestionFile::Format::MoodleXml);
    QTest::newRow(".pdf") << QStringLiteral("bank.pdf") << std::optional<QuestionFile::Format>();
    QTest::newRow(".gift.bak") << QStringLiteral("bank.gift.bak") << std::optional<QuestionFile::Format>();
    QTest::newRow("no extension") << QStringLiteral("gift") << std::optional<QuestionFile::Format>();
    QTest::newRow("in a folder named .xml") << QStringLiteral("d.xml/bank") << std::optional<QuestionFile::Format>();
}

void TestQuestionBank::formatFromExtension()
{
    QFETCH(QString, file);
    QFETCH(std::optional<QuestionFile::Format>, format);
    // An empty optional equals only another empty one, so an unknown extension may not fall back
    // to a default format.
    QCOMPARE(QuestionFile::formatFor(file), format);
}

// An unknown extension or a failed write leaves no file, or the one there as
// it was; a written one holds every question.
void TestQuestionBank::saveWritesWholeFileOrNothing()
{
    QTemporaryDir dir;
    const Worksheet sheet = sheetOf(record(2, 10), 3, 12);

    const QuestionFile::Saved unknown = QuestionFile::save(sheet, dir.filePath(QStringLiteral("bank.pdf")));
    QVERIFY(!unknown.written);
    QVERIFY(!unknown.reason.isEmpty());
    // The folder must be completely empty, so a leftover temporary file would fail this too.
    QVERIFY(QDir(dir.path()).isEmpty());

    const QString existing = writeFile(dir, QStringLiteral("plain"), "the teacher's own file\n");
    // The path treats an ordinary file as a folder, so it cannot be opened whatever rights the
    // user running the test has.
    const QuestionFile::Saved nowhere = QuestionFile::save(sheet, existing + QStringLiteral("/bank.xml"));
    QVERIFY(!nowhere.written);
    QVERIFY(!nowhere.reason.isEmpty());
    // Read again from disk after the failed save, to show that the file in the way was not
    // touched.
    QFile kept(existing);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the teacher's own file\n"));

    // The saved files go through the same check as banks in memory, so the extension must also
    // have chosen the matching writer: the wrong format would not read back.
    for (const QString &name : { QStringLiteral("bank.gift"), QStringLiteral("bank.xml") }) {
        const QString file = dir.filePath(name);
        const QuestionFile::Saved saved = QuestionFile::save(sheet, file);
        QVERIFY2(saved.written, qPrintable(saved.reason));
        QCOMPARE(saved.questions, 12);
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        const Bank read
            = name.endsWith(QLatin1String(".xml")) ? MoodleReader::readMoodleXml(bytes) : MoodleReader::readGift(bytes);
        const QString problem = bankProblem(read, sheet);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

int main(int argc, char **argv)
{
    // Set before the QApplication is made, because on Unix its constructor takes the locale from
    // the environment. The tools started by the tests inherit it as well, which keeps their
    // messages untranslated.
    qputenv("LC_ALL", "C");
    QApplication app(argc, argv);
    TestQuestionBank suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_questionbank.moc"
