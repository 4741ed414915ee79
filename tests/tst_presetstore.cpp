// SPDX-License-Identifier: GPL-3.0-or-later
#include "fulldisk.h"
#include "guitestbase.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "modalsupport.h"
#include "presetconfdlg.h"
#include "presetstore.h"
#include "processhelpers.h"
#include "testsupport.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSysInfo>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns a settings record into one line of text so that QCOMPARE can compare two records and print
// both when they differ. The bools print as 0 or 1 and the enumerators as their numbers, so
// record(16, 10, 0, 300) begins "16/10 0-300 inverse 0". A field left out here goes unnoticed in
// the tests that compare records this way.
QString describe(const DrillSettings &s)
{
    return QStringLiteral("%1/%2 %3-%4 inverse %5 big-endian %6 signed form %7 point %8.%9")
        .arg(s.baseSource)
        .arg(s.baseDestination)
        .arg(s.rangeMin)
        .arg(s.rangeMax)
        .arg(s.binInverse)
        .arg(s.endianBig)
        .arg(int(s.signedForm))
        .arg(int(s.pointForm))
        .arg(s.fractionBits);
}

// Opens digitrain/config.ini under the user's configuration path in INI format. QSettings objects
// on one file share their state within a process, so this shows what the process holds in memory,
// including a change that has not reached the disk; onDisk() is the counterpart that reads the
// bytes of the file.
std::unique_ptr<QSettings> presetSettings()
{
    return std::make_unique<QSettings>(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("digitrain"), QStringLiteral("config"));
}

// Marks a file or directory immutable, so that not even root can remove or
// change it, and clears the mark again.
class Immutable
{
public:
    // The mark is set through the chattr program. QProcess::execute() returns the exit code, or a
    // negative number when the program cannot be started or crashes, so a missing chattr, a file
    // system without the attribute or a lack of privilege leave isSet() false, and the callers
    // then skip their test.
    explicit Immutable(const QString &path)
        : path(path)
    {
        set = QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), path }) == 0;
    }
    // Copying is ruled out because a copy's destructor would clear the mark while the first object
    // still counts on it.
    Immutable(const Immutable &) = delete;
    Immutable &operator=(const Immutable &) = delete;
    ~Immutable()
    {
        // Cleared only where it was set. With the mark left on, the file or directory could not be
        // removed when the test's files are cleaned up.
        if (set)
            QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), path });
    }

    bool isSet() const
    {
        return set;
    }

private:
    QString path;
    bool set = false;
};

// A file that the user may not read. Root reads every file, so while this
// lasts a root process acts as a user of its own: everything else in the
// configuration root stays readable to that user, and nothing is writable.
class CannotRead
{
public:
    // Takes the permissions away first and changes the user second: the other user does not own
    // these files, so it could not change their modes. For a process that is not root, mode 0
    // alone is enough and the constructor ends early.
    CannotRead(const QString &root, const QString &file)
    {
        chmod(QFile::encodeName(file).constData(), 0);
        if (geteuid() != 0)
            return;
        // The other user must be able to pass through the configuration root. Without this, the
        // whole tree could be closed to it and not just the one file.
        chmod(QFile::encodeName(root).constData(), 0755);
        // Only the effective user changes. The real user stays root, which lets the destructor
        // return with seteuid(0).
        asOtherUser = seteuid(65534) == 0;
    }
    CannotRead(const CannotRead &) = delete;
    CannotRead &operator=(const CannotRead &) = delete;
    ~CannotRead()
    {
        // Gives back the user but not the file's mode, which stays 0; unreadableFile() sets it to
        // 0644 itself before it reads the content again.
        if (asOtherUser)
            QVERIFY(seteuid(0) == 0);
    }

private:
    // True only when the switch of user took place, so a process that was not root, or whose
    // switch failed, has nothing to undo.
    bool asOtherUser = false;
};

// A dead process: what a lock file of a crashed writer names.
qint64 pidOfEndedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    process.waitForStarted();
    // The number has to be read between start and end: processId() returns 0 once QProcess has
    // seen the process finish. waitForFinished() then collects the child, so the number names no
    // running process when it is returned.
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

// Spells a bool as the helper program's command line takes it; the last two arguments of a save
// are written this way.
QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Drives the preset dialog as a user would and then checks three views of the outcome: the
// window's preset menu, the settings in force, and the file on disk. A typical test writes the
// preset file, calls startWindow(), acts through inDialog() with saveAs() or
// clickAndCatchWarning(), and compares afterwards. Helpers that return text report a problem as a
// string, since QVERIFY and QCOMPARE return without a value and so cannot stand in them.
class TestPresetStore : public GuiTestBase
{
    Q_OBJECT

public:
    TestPresetStore()
        : GuiTestBase(Window::None)
    {
    }

private slots:

    // Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
    // _data is not a test: it fills the table for the slot of the same name, which then runs once
    // for each row.
    void savedSection();
    void signedFormSavedAndLoaded();
    void pointFormSavedAndLoaded();
    void menuOrder();
    void saveOverExisting();
    void saveAsWritesNothing_data();
    void saveAsWritesNothing();
    void namesRoundTrip_data();
    void namesRoundTrip();
    void handWrittenNames_data();
    void handWrittenNames();
    void loadedValuesBounded_data();
    void loadedValuesBounded();
    void deleteRemovesPreset();
    void deleteKeepsTheNextComment();
    void deleteWithoutSection();
    void rebuildsKeepMenuAndGroupAlike();
    void migration_data();
    void migration();
    void legacyFileLaterIsLeft();
    void legacyLinkIsMoved();
    void failedSaveAs_data();
    void failedSaveAs();
    void failedDelete();
    void unparsableLineDoesNotFailWrite_data();
    void unparsableLineDoesNotFailWrite();
    void refusedNames_data();
    void refusedNames();
    void unreadableFile_data();
    void unreadableFile();
    void unreadableAtStart_data();
    void unreadableAtStart();
    void migrationLeavesWhatStands_data();
    void migrationLeavesWhatStands();
    void migratedWhenLegacyStays_data();
    void migratedWhenLegacyStays();
    void leftoverLock_data();
    void leftoverLock();
    void failedDeleteThenOtherProcessSaves();
    void diskFillsDuringWrite_data();
    void diskFillsDuringWrite();
    void diskFillsInAnotherProcess_data();
    void diskFillsInAnotherProcess();
    void leftoversOfKilledWriterGo();
    void handEditsStay_data();
    void handEditsStay();
    void everySaveIsReadAtOnce();
    void saveThroughLink_data();
    void saveThroughLink();
    void saveKeepsPermissions();

private:
    void startWindow();
    QStringList presetEntries() const;
    QString entriesProblem() const;
    void rebuildMenu();
    void inDialog(const std::function<void(PresetConfDlg *)> &act);
    static QString saveAs(PresetConfDlg *shown, const QString &text, bool confirm = true, FullDisk *fullDisk = nullptr);
    static QString clickAndCatchWarning(QPushButton *button, FullDisk *fullDisk = nullptr);
    static QString warningTexts(const MessageBox::Script &user);
    static void finishedEdit(PresetConfDlg *shown, const char *box, const QString &text);
    std::unique_ptr<QSettings> onDisk();

    // Number of copies onDisk() has made so far. It goes into the file name, so two calls in one
    // test get copy1.ini and copy2.ini: QFile::copy() does not overwrite an existing file, and a
    // reused name could be answered from memory.
    int copies = 0;
};

// The window reads the preset file when it is built, so each test writes its
// files first and starts the window after.
void TestPresetStore::startWindow()
{
    newWindow(Window::Hidden);
}

// The preset entries in menu order, after checking the fixed part around them.
QStringList TestPresetStore::presetEntries() const
{
    // Expects "Preset...", then a separator, then the presets: a menu of Preset..., separator,
    // Zeta, alpha gives { Zeta, alpha }. When the layout is wrong the result is a list with one
    // text in angle brackets, which makes the caller's comparison fail and shows the reason in its
    // message.
    const QList<QAction *> actions = presetMenu()->actions();
    if (actions.isEmpty() || actions.first()->objectName() != QLatin1String("presetAction"))
        return { QStringLiteral("<no Preset... first>") };
    // Without presets there is no separator either, so the lone first action means an empty list
    // and not an error.
    if (actions.size() == 1)
        return {};
    if (!actions.at(1)->isSeparator())
        return { QStringLiteral("<no separator>") };
    QStringList entries;
    for (QAction *entry : actions.mid(2)) {
        // The data carries the preset's name and the text what is shown. They must agree, or
        // choosing an entry could load something other than what it reads.
        if (entry->data().toString() != entry->text())
            return { QStringLiteral("<data differs from text>") };
        entries << entry->text();
    }
    return entries;
}

// What is wrong with the entries beyond their names: the group must hold the
// very entries of the menu in the same order, each the window's own, and no
// entry of an earlier rebuild may be left behind.
QString TestPresetStore::entriesProblem() const
{
    // Returns an empty string when nothing is wrong, so tests compare it with QString(). It checks
    // identity and ownership where presetEntries() checks names.
    const QList<QAction *> actions = presetMenu()->actions();
    // Skips the first action and the separator. With just "Preset..." in the menu the offset is 1,
    // which gives an empty list.
    const QList<QAction *> inMenu = actions.mid(actions.size() > 1 ? 2 : 1);
    const QList<QAction *> grouped = window->findChild<QActionGroup *>(QStringLiteral("presetGroup"))->actions();
    // QList's own comparison hands memcmp() the null data of an empty list.
    if (!std::equal(grouped.cbegin(), grouped.cend(), inMenu.cbegin(), inMenu.cend()))
        return QStringLiteral("the group differs from the menu");
    // Counted over the whole menu, so a second separator left by a rebuild is found as well: two
    // presets make four actions with exactly one separator, no presets make one action with none.
    const auto separators
        = std::count_if(actions.cbegin(), actions.cend(), [](QAction *a) { return a->isSeparator(); });
    if (separators != (inMenu.isEmpty() ? 0 : 1))
        return QStringLiteral("%1 separators").arg(separators);
    for (QAction *entry : inMenu) {
        if (entry->parent() != window.get() || entry->isCheckable())
            return QStringLiteral("entry %1 is not a plain entry of the window").arg(entry->text());
    }
    // Named actions and language entries aside, the window's actions are the preset entries.
    qsizetype ownEntries = 0;
    // An entry taken out of the menu but still owned by the window shows up here. With four
    // presets and one such leftover the count is five, although the menu itself looks right. Only
    // direct children are searched, which keeps out actions that belong to other objects.
    for (QAction *action : window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (action->objectName().isEmpty() && !action->isCheckable())
            ++ownEntries;
    }
    if (ownEntries != inMenu.size())
        return QStringLiteral("the window holds %1 entries for %2 presets").arg(ownEntries).arg(inMenu.size());
    return QString();
}

// What the next Save As or Delete would show in the menu.
void TestPresetStore::rebuildMenu()
{
    // Calls the slot by its name through the meta-object, which works whatever its access is. Both
    // sides are in one thread, so the call is direct and the menu is rebuilt on return; a slot
    // that was renamed makes invokeMethod() return false.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "onUpdatePresets"));
}

void TestPresetStore::inDialog(const std::function<void(PresetConfDlg *)> &act)
{
    inPresetDialog(act);
}

// Answers the name prompt of Save As; returns the text of any warning that follows.
QString TestPresetStore::saveAs(PresetConfDlg *shown, const QString &text, bool confirm, FullDisk *fullDisk)
{
    // The script has to exist and hold its answer before the click, because the prompt comes up
    // and is answered while click() is still running. An answer of std::nullopt stands for
    // cancelling the prompt, which differs from confirming an empty text.
    MessageBox::Script user;
    user.answer(confirm ? std::optional<QString>(text) : std::nullopt);
    shown->findChild<QPushButton *>(QStringLiteral("saveAsButton"))->click();
    // The full disk ends as soon as the click returns, before anything else runs, so that it
    // touches the program's write and not what the test itself writes later.
    if (fullDisk)
        fullDisk->end();
    // The prompt asks once, for a name.
    if (user.questions != QStringList { QStringLiteral("Preset name") }
        || user.labels != QStringList { QStringLiteral("Name") })
        return QStringLiteral("<prompt: %1|%2>")
            .arg(user.questions.join(QLatin1Char(',')), user.labels.join(QLatin1Char(',')));
    // Empty when no warning came up. The prompt check above returns a text in angle brackets
    // instead, so a test that expects no warning also fails when the prompt was missing, asked
    // twice or was labelled differently.
    return warningTexts(user);
}

QString TestPresetStore::clickAndCatchWarning(QPushButton *button, FullDisk *fullDisk)
{
    // A named object and not a temporary, so that it is in place for the whole click and can still
    // be read for the warnings afterwards.
    const MessageBox::Script user;
    button->click();
    if (fullDisk)
        fullDisk->end();
    return warningTexts(user);
}

QString TestPresetStore::warningTexts(const MessageBox::Script &user)
{
    // Several warnings are joined line by line, so a second, unexpected one makes an exact
    // comparison fail. No warnings give an empty string, which compares equal to the null
    // QString() used by the tests.
    QStringList said;
    for (const MessageBox::Warning &warning : user.warnings)
        said << warning.text;
    return said.join(QLatin1Char('\n'));
}

void TestPresetStore::finishedEdit(PresetConfDlg *shown, const char *box, const QString &text)
{
    // Uses key events rather than setValue(), so the edit passes through the box's own input
    // handling. Selecting everything first makes the typed text replace the old number: without
    // it, 16 typed into a box that shows 2 would be added to the 2. Return ends the edit.
    auto *spin = shown->findChild<QSpinBox *>(QLatin1String(box));
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
}

// The file as it is on disk, read from a copy: settings objects on the file
// itself would answer from what this process holds in memory.
std::unique_ptr<QSettings> TestPresetStore::onDisk()
{
    // When there is no preset file the copy fails and the settings object has no groups, so a
    // missing file reads like an empty one here. Tests that must tell the two apart ask
    // QFileInfo::exists().
    const QString copy = scratch().filePath(QStringLiteral("copy%1.ini").arg(++copies));
    QFile::copy(root->presetFile(), copy);
    return std::make_unique<QSettings>(copy, QSettings::IniFormat);
}

void TestPresetStore::savedSection()
{
    inDialog([this](PresetConfDlg *shown) {
        finishedEdit(shown, "baseSourceSpin", QStringLiteral("16"));
        QCOMPARE(saveAs(shown, QStringLiteral("Hex")), QString());
        // windowTitle() returns the text as it was set, with Qt's "[*]" placeholder still in it.
        // The modified mark itself is therefore checked on its own through isWindowModified().
        QCOMPARE(shown->windowTitle(), QStringLiteral("Preset \"Hex\"[*]"));
        QVERIFY(!shown->isWindowModified());
        QCOMPARE(presetEntries(), QStringList { QStringLiteral("Hex") });
    });

    QCOMPARE(PresetConfDlg::getName(), QStringLiteral("Hex"));
    // The toolkit orders the lines of a section by itself; each line is what counts.
    const QList<QByteArray> lines = ConfigRoot::readFile(root->presetFile()).trimmed().split('\n');
    // The file holds one preset and nothing else, so its header must be the first line and the
    // remaining lines are the keys of that section.
    QCOMPARE(lines.value(0), QByteArray("[Hex]"));
    QList<QByteArray> keys = lines.mid(1);
    std::sort(keys.begin(), keys.end());
    // One line for each key of a preset, each with its start-up value but the source base.
    DrillSettings hex;
    hex.baseSource = 16;
    QList<QByteArray> expected;
    // The expected lines come from settingKeys(), so a key added there is covered without a change
    // to this test. A key missing in the file, written twice or unknown makes the sorted lists
    // differ.
    for (const SettingKey &key : settingKeys())
        expected.append((key.name + QLatin1Char('=') + key.text(hex)).toUtf8());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(keys, expected);
    // Two lines spelled out by hand. The list above is built with the program's own key names and
    // text form, so a change in the file format could alter both sides alike and pass unseen;
    // these two would not follow it.
    QVERIFY(keys.contains("baseSource=16"));
    QVERIFY(keys.contains("endianBig=false"));
}

// A preset keeps its signed form: Save As writes it, and choosing the preset
// puts it back in force over another form.
void TestPresetStore::signedFormSavedAndLoaded()
{
    startWindow();
    inDialog([this](PresetConfDlg *shown) {
        shown->findChild<QComboBox *>(QStringLiteral("signedFormCombo"))
            ->setCurrentIndex(int(SignedForm::OnesComplement));
        QCOMPARE(saveAs(shown, QStringLiteral("Signed")), QString());
        QVERIFY(!shown->isWindowModified());
    });
    // The file keeps the enumerator's number, so the numbers are part of the file format:
    // renumbering the forms would change the meaning of presets already saved.
    QCOMPARE(DiskCopy(root->presetFile())->value(QStringLiteral("Signed/signedForm")).toInt(),
        int(SignedForm::OnesComplement));

    // Changes the form without saving, so that the choice of the preset below has something to put
    // right. Without this step the last check would pass even if loading ignored the key.
    inDialog([](PresetConfDlg *shown) {
        shown->findChild<QComboBox *>(QStringLiteral("signedFormCombo"))
            ->setCurrentIndex(int(SignedForm::SignAndMagnitude));
    });
    QCOMPARE(PresetConfDlg::getSignedForm(), SignedForm::SignAndMagnitude);
    choosePreset(QStringLiteral("Signed"));
    QCOMPARE(PresetConfDlg::getSignedForm(), SignedForm::OnesComplement);
}

// A preset keeps its reading with a point and the bits after the point.
void TestPresetStore::pointFormSavedAndLoaded()
{
    startWindow();
    inDialog([this](PresetConfDlg *shown) {
        // Range 0 to 255 needs 8 bits, which allows up to 7 bits after the point; 6 is within that
        // limit and differs from the default, so finding 6 again shows that it was stored and not
        // filled in.
        shown->findChild<QComboBox *>(QStringLiteral("pointFormCombo"))->setCurrentIndex(int(PointForm::FixedPoint));
        shown->findChild<QSpinBox *>(QStringLiteral("fractionBitsSpin"))->setValue(6);
        QCOMPARE(saveAs(shown, QStringLiteral("Fixed")), QString());
        QVERIFY(!shown->isWindowModified());
    });
    const auto disk = DiskCopy(root->presetFile());
    QCOMPARE(disk->value(QStringLiteral("Fixed/pointForm")).toInt(), int(PointForm::FixedPoint));
    QCOMPARE(disk->value(QStringLiteral("Fixed/fractionBits")).toInt(), 6);

    // Both the form and the number of bits are moved away from the saved pair, so that each of the
    // two checks after loading depends on the file.
    inDialog([](PresetConfDlg *shown) {
        shown->findChild<QComboBox *>(QStringLiteral("pointFormCombo"))->setCurrentIndex(int(PointForm::FloatingPoint));
        shown->findChild<QSpinBox *>(QStringLiteral("fractionBitsSpin"))->setValue(2);
    });
    QCOMPARE(PresetConfDlg::getPointForm(), PointForm::FloatingPoint);
    choosePreset(QStringLiteral("Fixed"));
    QCOMPARE(PresetConfDlg::getPointForm(), PointForm::FixedPoint);
    QCOMPARE(PresetConfDlg::getFractionBits(), 6);
}

void TestPresetStore::menuOrder()
{
    ConfigRoot::writeFile(root->presetFile(), "[alpha]\nbaseSource=8\n\n[Zeta]\nbaseSource=16\n");
    startWindow();
    // The file lists alpha first, yet Zeta comes first in the menu: the order is by character
    // code, where capital letters stand before small ones, and neither by place in the file nor
    // without regard to case.
    QCOMPARE(presetEntries(), (QStringList { QStringLiteral("Zeta"), QStringLiteral("alpha") }));

    choosePreset(QStringLiteral("alpha"));
    QCOMPARE(PresetConfDlg::getBaseSource(), 8);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("basesLabel"))->text(),
        QStringLiteral("Bases (source/destination): <b>8 / 10</b>"));
    // Loading leaves the menu as it was.
    QCOMPARE(presetEntries(), (QStringList { QStringLiteral("Zeta"), QStringLiteral("alpha") }));
}

void TestPresetStore::saveOverExisting()
{
    // The note key is none of the preset's own keys, and the second section is there to show that
    // a save over Hex leaves its neighbour alone.
    ConfigRoot::writeFile(root->presetFile(),
        "[Hex]\nbaseSource=16\nbaseDestination=10\nrangeMin=0\nrangeMax=255\n"
        "binInverse=false\nendianBig=false\nnote=kept\n\n"
        "[Other]\nbaseSource=8\n");
    startWindow();
    choosePreset(QStringLiteral("Hex"));
    inDialog([this](PresetConfDlg *shown) {
        finishedEdit(shown, "baseDestinationSpin", QStringLiteral("2"));
        finishedEdit(shown, "rangeMaxSpin", QStringLiteral("300"));
        QCOMPARE(saveAs(shown, QStringLiteral("Hex")), QString());
    });

    QCOMPARE(presetEntries(), (QStringList { QStringLiteral("Hex"), QStringLiteral("Other") }));
    const std::unique_ptr<QSettings> disk = onDisk();
    // Still two groups: the save changed the section in place and added no second one. The source
    // base of 16 was loaded and not edited, while 2 and 300 were typed, so the checks below cover
    // both kinds of value.
    QCOMPARE(disk->childGroups(), (QStringList { QStringLiteral("Hex"), QStringLiteral("Other") }));
    QCOMPARE(disk->value(QStringLiteral("Hex/baseSource")).toInt(), 16);
    QCOMPARE(disk->value(QStringLiteral("Hex/baseDestination")).toInt(), 2);
    QCOMPARE(disk->value(QStringLiteral("Hex/rangeMax")).toInt(), 300);
    QCOMPARE(disk->value(QStringLiteral("Hex/note")).toString(), QStringLiteral("kept"));
    QCOMPARE(disk->value(QStringLiteral("Other/baseSource")).toInt(), 8);
}

void TestPresetStore::saveAsWritesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("confirm");
    // Refused with a warning that names both separators, or else dropped without a word.
    QTest::addColumn<bool>("refused");
    // Three outcomes are told apart by two flags: a cancelled prompt and an empty text are dropped
    // silently, while a name with a separator gets a warning. QSettings reads a slash in a key as
    // the border between group and key, so "x/y" would become key y in group x and not a preset of
    // its own.
    QTest::newRow("cancelled") << "Typed" << false << false;
    QTest::newRow("empty text") << "" << true << false;
    QTest::newRow("slash") << "x/y" << true << true;
    QTest::newRow("backslash") << "x\\y" << true << true;
    QTest::newRow("leading slash") << "/Hex" << true << true;
}

void TestPresetStore::saveAsWritesNothing()
{
    QFETCH(QString, text);
    QFETCH(bool, confirm);
    QFETCH(bool, refused);
    const QByteArray file = "[Hex]\nbaseSource=16\n";
    ConfigRoot::writeFile(root->presetFile(), file);
    startWindow();
    choosePreset(QStringLiteral("Hex"));

    inDialog([&](PresetConfDlg *shown) {
        QSignalSpy updates(shown, &PresetConfDlg::updateList);
        // An edit makes the dialog modified, so the test can see that a refused save does not
        // clear the mark. The preset Hex stays the loaded one and its title stays.
        finishedEdit(shown, "baseDestinationSpin", QStringLiteral("8"));
        const QString warning = saveAs(shown, text, confirm);
        if (refused)
            QVERIFY2(warning.contains(QLatin1Char('/')) && warning.contains(QLatin1Char('\\')), qPrintable(warning));
        else
            QCOMPARE(warning, QString());
        QCOMPARE(shown->windowTitle(), QStringLiteral("Preset \"Hex\"[*]"));
        QVERIFY(shown->isWindowModified());
        // updateList is the signal that goes with a changed list of presets. None may be sent,
        // since nothing was stored.
        QCOMPARE(updates.count(), 0);
    });

    QCOMPARE(PresetConfDlg::getName(), QStringLiteral("Hex"));
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), file);
    QCOMPARE(presetEntries(), QStringList { QStringLiteral("Hex") });
    // Reads through this process's shared settings state after the file itself was compared. A
    // refused name held there would be written by a later save, even though the file looks
    // unchanged now.
    QCOMPARE(presetSettings()->childGroups(), QStringList { QStringLiteral("Hex") });
    // The menu is checked a second time after a forced rebuild, since without a signal it would
    // not have been refreshed and could hide a stray preset.
    rebuildMenu();
    QCOMPARE(presetEntries(), QStringList { QStringLiteral("Hex") });
}

void TestPresetStore::namesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    // These names are awkward for an INI file or a menu: letters beyond Latin-1, an ampersand,
    // which menus use for shortcuts, and nothing but blanks. They must come back exactly as they
    // were typed, blanks included.
    QTest::newRow("Cyrillic") << QStringLiteral("Двоичный режим");
    QTest::newRow("Czech") << QStringLiteral("Šestnáctková soustava – příliš žluťoučký kůň");
    QTest::newRow("ampersand") << QStringLiteral("Tom & Jerry");
    QTest::newRow("blanks only") << QStringLiteral("   ");
    // The INI format reserves the section name General for keys without a group, so a preset of
    // that name needs a header of its own, [%General], to be told apart.
    QTest::newRow("General") << QStringLiteral("General");
    // Exactly at the limit. The letter takes two bytes in UTF-8, so this row also shows that the
    // limit counts characters and not bytes; refusedNames_data() holds the rows one character
    // above it.
    QTest::newRow("longest name") << QString(PresetStore::maxNameLength, QChar(0x436));
    // The trailing blank makes this a different name from General, so it is accepted, while
    // "general" alone is refused in refusedNames().
    QTest::newRow("General with a blank") << QStringLiteral("general ");
}

void TestPresetStore::namesRoundTrip()
{
    QFETCH(QString, name);
    inDialog([&](PresetConfDlg *shown) {
        finishedEdit(shown, "baseSourceSpin", QStringLiteral("16"));
        finishedEdit(shown, "rangeMaxSpin", QStringLiteral("300"));
        QCOMPARE(saveAs(shown, name), QString());
        QCOMPARE(shown->windowTitle(), QStringLiteral("Preset \"%1\"[*]").arg(name));
    });
    QCOMPARE(presetEntries(), QStringList { name });
    QCOMPARE(onDisk()->childGroups(), QStringList { name });

    // Puts the defaults back in force before the preset is chosen. Otherwise the values typed in
    // the dialog would still be there and the comparison would pass without anything being read
    // from the file.
    SettingsInForce::instance()->reset();
    choosePreset(name);
    QCOMPARE(PresetConfDlg::getName(), name);
    QCOMPARE(describe(SettingsInForce::instance()->settings()), describe(record(16, 10, 0, 300)));
}

void TestPresetStore::handWrittenNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ampersand") << QStringLiteral("Tom&Jerry");
    QTest::newRow("Cyrillic") << QStringLiteral("Шестнадцатеричный");
    QTest::newRow("Czech") << QStringLiteral("Dvojková čísla");
}

// A user edits the file in UTF-8 and writes the names as they read.
void TestPresetStore::handWrittenNames()
{
    QFETCH(QString, name);
    ConfigRoot::writeFile(root->presetFile(), QStringLiteral("[%1]\nbaseSource=16\n").arg(name).toUtf8());
    startWindow();
    QCOMPARE(presetEntries(), QStringList { name });
    choosePreset(name);
    QCOMPARE(PresetConfDlg::getName(), name);
    QCOMPARE(PresetConfDlg::getBaseSource(), 16);
}

void TestPresetStore::loadedValuesBounded_data()
{
    // Each row gives the lines of the section, the settings in force before the load and the
    // settings expected after it. The middle column matters for keys that the section leaves out.
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<DrillSettings>("current");
    QTest::addColumn<DrillSettings>("loaded");

    // The start-up values are bases 2 and 10 with the range 0 to 255, which is why most expected
    // records repeat three of these numbers and differ in one.
    const DrillSettings defaults;
    // Bases are drawn to the nearest limit of 2 to 36: 0 and 1 become 2, and 37 becomes 36.
    QTest::newRow("baseSource 0") << QByteArray("baseSource=0") << defaults << record(2, 10, 0, 255);
    QTest::newRow("baseSource 1") << QByteArray("baseSource=1") << defaults << record(2, 10, 0, 255);
    QTest::newRow("baseSource 37") << QByteArray("baseSource=37") << defaults << record(36, 10, 0, 255);
    QTest::newRow("baseDestination -5") << QByteArray("baseDestination=-5") << defaults << record(2, 2, 0, 255);
    QTest::newRow("baseDestination 99999") << QByteArray("baseDestination=99999") << defaults << record(2, 36, 0, 255);
    QTest::newRow("rangeMax -1") << QByteArray("rangeMax=-1") << defaults << record(2, 10, 0, 0);
    QTest::newRow("rangeMax 70000") << QByteArray("rangeMax=70000") << defaults << record(2, 10, 0, 65535);
    // A text that is not a number reads as 0 and is then bounded like one. So rangeMax=abc gives
    // 0, not the current 255, which is kept only when the key is missing.
    QTest::newRow("rangeMax abc") << QByteArray("rangeMax=abc") << defaults << record(2, 10, 0, 0);
    QTest::newRow("rangeMin -3") << QByteArray("rangeMin=-3") << defaults << record(2, 10, 0, 255);
    // When the limits cross, the minimum gives way: 400 is brought down to the maximum of 300 and
    // the range holds one number.
    QTest::newRow("rangeMin above rangeMax")
        << QByteArray("rangeMin=400\nrangeMax=300") << defaults << record(2, 10, 300, 300);
    QTest::newRow("rangeMin equal to rangeMax")
        << QByteArray("rangeMin=300\nrangeMax=300") << defaults << record(2, 10, 300, 300);
    QTest::newRow("in limits as they stand") << QByteArray("baseSource=36\nbaseDestination=2\nrangeMin=0\n"
                                                           "rangeMax=65535\nbinInverse=true\nendianBig=TRUE")
                                             << defaults << record(36, 2, 0, 65535, true, true);
    QTest::newRow("missing keys keep the current values")
        << QByteArray("rangeMax=1000") << record(16, 8, 5, 300, false, true) << record(16, 8, 5, 1000, false, true);
    // The order is checked on the combined result, not just on the keys in the file: the file sets
    // the maximum to 3, the minimum of 5 is carried over from the current settings, and 5 is then
    // brought down to 3.
    QTest::newRow("current minimum above a loaded maximum")
        << QByteArray("rangeMax=3") << record(16, 8, 5, 300) << record(16, 8, 3, 3);

    // Starting from another form makes the rows below meaningful: had they begun with the
    // defaults, ignoring the key would have given the expected result too.
    const DrillSettings twos = withForm(defaults, SignedForm::TwosComplement);
    QTest::newRow("signedForm 3") << QByteArray("signedForm=3") << defaults
                                  << withForm(defaults, SignedForm::SignAndMagnitude);
    QTest::newRow("signedForm 0") << QByteArray("signedForm=0") << twos << defaults;
    // A number above the last form falls back to unsigned and is not drawn to the nearest one: 4
    // gives form 0, not 3. The point form behaves differently, see its row for 3.
    QTest::newRow("signedForm 4") << QByteArray("signedForm=4") << twos << defaults;
    QTest::newRow("signedForm -1") << QByteArray("signedForm=-1") << twos << defaults;
    QTest::newRow("signedForm abc") << QByteArray("signedForm=abc") << twos << defaults;
    // Presets written before the signed forms are unsigned ones.
    QTest::newRow("signedForm missing is unsigned")
        << QByteArray("rangeMax=1000") << withForm(record(16, 10), SignedForm::OnesComplement)
        << record(16, 10, 0, 1000);

    // Fixed point with 3 bits is in force before the load, so a row that expects the defaults
    // shows that both the form and the bits were replaced. The missing fractionBits key does not
    // keep the 3, unlike a missing base or range key.
    const DrillSettings fixed = withPoint(defaults, PointForm::FixedPoint, 3);
    QTest::newRow("pointForm 2") << QByteArray("pointForm=2") << defaults
                                 << withPoint(defaults, PointForm::FloatingPoint);
    // Here a number that is too high is drawn to the last form, so 3 becomes floating point, while
    // -1 becomes the first one, which reads no point.
    QTest::newRow("pointForm 3") << QByteArray("pointForm=3") << fixed << withPoint(defaults, PointForm::FloatingPoint);
    QTest::newRow("pointForm -1") << QByteArray("pointForm=-1") << fixed << defaults;
    QTest::newRow("pointForm abc") << QByteArray("pointForm=abc") << fixed << defaults;
    QTest::newRow("fractionBits 0") << QByteArray("pointForm=1\nfractionBits=0") << defaults
                                    << withPoint(defaults, PointForm::FixedPoint, 1);
    // The upper limit is one less than the bits of the range: 255 needs 8 bits, so 8 becomes 7.
    // The lower limit is 1, as the row before shows.
    QTest::newRow("fractionBits 8 of 8 bits")
        << QByteArray("pointForm=1\nfractionBits=8") << defaults << withPoint(defaults, PointForm::FixedPoint, 7);
    // The limit follows the maximum loaded from the same section: 65535 needs 16 bits, so 12 is
    // kept here. Bounded against the current maximum of 255 it would have been cut to 7, so
    // rangeMax has to be settled before fractionBits.
    QTest::newRow("fractionBits 12 of 16 bits")
        << QByteArray("pointForm=1\nfractionBits=12\nrangeMax=65535") << defaults
        << withPoint(record(2, 10, 0, 65535), PointForm::FixedPoint, 12);
    QTest::newRow("fractionBits 16 of 16 bits")
        << QByteArray("pointForm=1\nfractionBits=16\nrangeMax=65535") << defaults
        << withPoint(record(2, 10, 0, 65535), PointForm::FixedPoint, 15);
    // Presets written before numbers with a point read none, with 4 bits after it.
    QTest::newRow("pointForm and fractionBits missing")
        << QByteArray("rangeMax=1000") << withPoint(record(16, 10), PointForm::FixedPoint, 6)
        << record(16, 10, 0, 1000);
}

void TestPresetStore::loadedValuesBounded()
{
    QFETCH(QByteArray, keys);
    QFETCH(DrillSettings, current);
    QFETCH(DrillSettings, loaded);
    useSettings(*root, current, QStringLiteral("current"));
    // Appends the section instead of writing the file anew, so whatever useSettings() left in the
    // preset file stays. The window starts after that and lists the new section.
    ConfigRoot::writeFile(root->presetFile(), ConfigRoot::readFile(root->presetFile()) + "\n[edited]\n" + keys + '\n');
    startWindow();

    choosePreset(QStringLiteral("edited"));
    QCOMPARE(describe(SettingsInForce::instance()->settings()), describe(loaded));
    QCOMPARE(PresetConfDlg::getName(), QStringLiteral("edited"));
    // The label must show the bounded numbers, not those in the file: for rangeMin=400 and
    // rangeMax=300 it reads 300 / 300.
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("rangeLabel"))->text(),
        QStringLiteral("Numbers range (min/max): <b>%1 / %2</b>").arg(loaded.rangeMin).arg(loaded.rangeMax));

    // A drill deals from the loaded settings.
    window->findChild<QPushButton *>(QStringLiteral("startButton"))->click();
    // The rows are labelled taskLabel0 up to one below Drill::taskCount. A bounded range must give
    // a task in each of them, and none may begin with a minus sign, even where the file held a
    // negative limit.
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString task = window->findChild<QLabel *>(QStringLiteral("taskLabel%1").arg(row))->text();
        QVERIFY(!task.isEmpty());
        QVERIFY(!task.startsWith(QLatin1Char('-')));
    }
}

void TestPresetStore::deleteRemovesPreset()
{
    ConfigRoot::writeFile(root->presetFile(), "[Hex]\nbaseSource=16\n\n[Other]\nbaseSource=8\n");
    startWindow();
    choosePreset(QStringLiteral("Hex"));
    inDialog([this](PresetConfDlg *shown) {
        QCOMPARE(clickAndCatchWarning(shown->findChild<QPushButton *>(QStringLiteral("deleteButton"))), QString());
        // Checked while the dialog is still open, so the menu must follow the deletion at once and
        // not when the dialog closes.
        QCOMPARE(presetEntries(), QStringList { QStringLiteral("Other") });
        QCOMPARE(shown->windowTitle(), QStringLiteral("Preset \"Noname\"[*]"));
    });
    QCOMPARE(onDisk()->childGroups(), QStringList { QStringLiteral("Other") });
    // With the loaded preset gone the defaults are in force again, under the title Noname.
    QCOMPARE(describe(SettingsInForce::instance()->settings()), describe(DrillSettings()));
}

// A comment belongs to the section below it: Delete takes the preset's own
// and leaves the next one's.
void TestPresetStore::deleteKeepsTheNextComment()
{
    ConfigRoot::writeFile(root->presetFile(),
        "; A: for Tuesday\n[A]\nbaseSource=3\n; B: for Monday\n[B]\nbaseSource=8\n\n; C\n[C]\nbaseSource=4\n");
    startWindow();
    choosePreset(QStringLiteral("A"));
    inDialog([this](PresetConfDlg *shown) {
        QCOMPARE(clickAndCatchWarning(shown->findChild<QPushButton *>(QStringLiteral("deleteButton"))), QString());
    });
    // Taking A out removes the text from its comment through baseSource=3 and nothing more, so the
    // file now begins with the comment of B. The blank line after baseSource=8 belongs to section
    // B and goes with it in the second deletion.
    QCOMPARE(ConfigRoot::readFile(root->presetFile()),
        QByteArray("; B: for Monday\n[B]\nbaseSource=8\n\n; C\n[C]\nbaseSource=4\n"));
    choosePreset(QStringLiteral("B"));
    inDialog([this](PresetConfDlg *shown) {
        QCOMPARE(clickAndCatchWarning(shown->findChild<QPushButton *>(QStringLiteral("deleteButton"))), QString());
    });
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), QByteArray("; C\n[C]\nbaseSource=4\n"));
}

void TestPresetStore::deleteWithoutSection()
{
    const QByteArray file = "[Hex]\nbaseSource=16\n";
    ConfigRoot::writeFile(root->presetFile(), file);
    startWindow();
    // No preset was chosen, so Delete has no section to remove. It still resets the dialog: the
    // edited base of 8 goes back to 2, the modified mark is cleared and one updateList is sent,
    // while the file keeps its bytes.
    inDialog([this](PresetConfDlg *shown) {
        QSignalSpy updates(shown, &PresetConfDlg::updateList);
        finishedEdit(shown, "baseSourceSpin", QStringLiteral("8"));
        QCOMPARE(clickAndCatchWarning(shown->findChild<QPushButton *>(QStringLiteral("deleteButton"))), QString());
        QCOMPARE(updates.count(), 1);
        QVERIFY(!shown->isWindowModified());
    });
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), file);
    QCOMPARE(presetEntries(), QStringList { QStringLiteral("Hex") });
    QCOMPARE(PresetConfDlg::getBaseSource(), 2);
}

// Each rebuild puts new presets in their place among the others, wherever they
// sort, and takes deleted ones out, in the menu and the group alike.
void TestPresetStore::rebuildsKeepMenuAndGroupAlike()
{
    ConfigRoot::writeFile(root->presetFile(), "[B]\nbaseSource=3\n\n[D]\nbaseSource=4\n\n[F]\nbaseSource=5\n");
    startWindow();
    QCOMPARE(presetEntries(), (QStringList { "B", "D", "F" }));
    QCOMPARE(entriesProblem(), QString());

    inDialog([this](PresetConfDlg *shown) {
        // The four saves cover a new entry at the front, in the middle and at the end, and then a
        // name that exists already, which must not add a second entry.
        const QList<std::pair<QString, QStringList>> saves {
            { "A", { "A", "B", "D", "F" } },
            { "C", { "A", "B", "C", "D", "F" } },
            { "G", { "A", "B", "C", "D", "F", "G" } },
            { "D", { "A", "B", "C", "D", "F", "G" } },
        };
        for (const auto &[name, entries] : saves) {
            QCOMPARE(saveAs(shown, name), QString());
            QCOMPARE(presetEntries(), entries);
            QCOMPARE(entriesProblem(), QString());
        }
        // D was saved last and is therefore the loaded preset, so this is the one that Delete
        // removes.
        QCOMPARE(clickAndCatchWarning(shown->findChild<QPushButton *>(QStringLiteral("deleteButton"))), QString());
        QCOMPARE(presetEntries(), (QStringList { "A", "B", "C", "F", "G" }));
        QCOMPARE(entriesProblem(), QString());
    });
    choosePreset(QStringLiteral("B"));
    QCOMPARE(PresetConfDlg::getBaseSource(), 3);

    // Rewritten by another program, with a different size so that this process notices.
    ConfigRoot::writeFile(
        root->presetFile(), "[B]\nbaseSource=6\n\n[E]\nbaseSource=7\n\n[H]\nbaseSource=8\n\n[I]\nbaseSource=2\n");
    inDialog([this](PresetConfDlg *shown) {
        QCOMPARE(saveAs(shown, QStringLiteral("A")), QString());
        // A was deleted by the rewrite, so it is new again, and C, F and G must go in the same
        // rebuild although this process never deleted them. Old and new entries change in a single
        // step here.
        QCOMPARE(presetEntries(), (QStringList { "A", "B", "E", "H", "I" }));
        QCOMPARE(entriesProblem(), QString());
    });
    choosePreset(QStringLiteral("B"));
    // B kept its name through the rewrite but not its value: 6 from the new file, not the 3 that
    // was loaded before.
    QCOMPARE(PresetConfDlg::getBaseSource(), 6);

    // The last preset deleted takes the separator along; the next one brings it back.
    ConfigRoot::writeFile(root->presetFile(), "[B]\nbaseSource=9\n");
    rebuildMenu();
    QCOMPARE(presetEntries(), QStringList { "B" });
    choosePreset(QStringLiteral("B"));
    inDialog([this](PresetConfDlg *shown) {
        QCOMPARE(clickAndCatchWarning(shown->findChild<QPushButton *>(QStringLiteral("deleteButton"))), QString());
        QCOMPARE(presetEntries(), QStringList());
        QCOMPARE(entriesProblem(), QString());
        QCOMPARE(saveAs(shown, QStringLiteral("Z")), QString());
        QCOMPARE(presetEntries(), QStringList { "Z" });
        QCOMPARE(entriesProblem(), QString());
    });
}

void TestPresetStore::migration_data()
{
    // An empty byte array stands for a file that is not there, both in the set-up and in the
    // expected outcome. The blocked flag makes the move fail.
    QTest::addColumn<QByteArray>("legacy");
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("currentAfter");
    QTest::addColumn<QByteArray>("legacyAfter");

    const QByteArray legacy = "[alpha]\nbaseSource=8\n\n[Zeta]\nbaseSource=16\n";
    const QByteArray current = "[New]\nbaseSource=3\n";
    QTest::newRow("neither file") << QByteArray() << QByteArray() << false << QStringList() << QByteArray()
                                  << QByteArray();
    QTest::newRow("only the legacy file")
        << legacy << QByteArray() << false << QStringList { QStringLiteral("Zeta"), QStringLiteral("alpha") } << legacy
        << QByteArray();
    // With both files present nothing is merged: the current file wins, the menu shows New alone,
    // and the legacy file keeps its content.
    QTest::newRow("both files") << legacy << current << false << QStringList { QStringLiteral("New") } << current
                                << legacy;
    // The presets are read from the legacy file until a move succeeds.
    QTest::newRow("copy fails") << legacy << QByteArray() << true
                                << QStringList { QStringLiteral("Zeta"), QStringLiteral("alpha") } << QByteArray()
                                << legacy;
}

void TestPresetStore::migration()
{
    QFETCH(QByteArray, legacy);
    QFETCH(QByteArray, current);
    QFETCH(bool, blocked);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, currentAfter);
    QFETCH(QByteArray, legacyAfter);

    if (!legacy.isEmpty())
        ConfigRoot::writeFile(root->legacyFile(), legacy);
    if (!current.isEmpty())
        ConfigRoot::writeFile(root->presetFile(), current);
    // A plain file where the new configuration directory must go.
    if (blocked)
        ConfigRoot::writeFile(root->path() + QStringLiteral("/digitrain"), "not a directory");
    // Lists the configuration root with hidden names before and after the start, so a directory or
    // scratch file created on the way is noticed even when the presets come out right.
    const auto entriesOfRoot = [this] {
        QStringList names = QDir(root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.sort();
        return names;
    };
    const QStringList before = entriesOfRoot();

    startWindow();

    QCOMPARE(presetEntries(), entries);
    // Existence is compared separately from the content, because a file that was created empty
    // would otherwise pass for one that is not there.
    QCOMPARE(QFileInfo::exists(root->presetFile()), !currentAfter.isEmpty());
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), currentAfter);
    QCOMPARE(QFileInfo::exists(root->legacyFile()), !legacyAfter.isEmpty());
    QCOMPARE(ConfigRoot::readFile(root->legacyFile()), legacyAfter);
    const QStringList after = entriesOfRoot();
    // Only a completed move changes the root: the new directory appears, and the directory of the
    // legacy file stays although the file has left it. In the other rows, the failed move among
    // them, the listing must be the same as before.
    if (!legacy.isEmpty() && current.isEmpty() && !blocked)
        QCOMPARE(after, (QStringList { QStringLiteral("Ormwick"), QStringLiteral("digitrain") }));
    else
        QCOMPARE(after, before);
}

void TestPresetStore::legacyFileLaterIsLeft()
{
    // The window starts while there is no legacy file. One that appears afterwards is not moved by
    // a later Save As: its preset stays out of the menu and its bytes stay as they were.
    startWindow();
    const QByteArray legacy = "[old]\nbaseSource=8\n";
    ConfigRoot::writeFile(root->legacyFile(), legacy);
    inDialog([](PresetConfDlg *shown) { QCOMPARE(saveAs(shown, QStringLiteral("Hex")), QString()); });
    QCOMPARE(presetEntries(), QStringList { QStringLiteral("Hex") });
    QCOMPARE(ConfigRoot::readFile(root->legacyFile()), legacy);
}

// A dotfile manager keeps the old file as a link: its presets move, the link
// goes, and the file it named stays.
void TestPresetStore::legacyLinkIsMoved()
{
    const QByteArray legacy = "[alpha]\nbaseSource=8\n\n[Zeta]\nbaseSource=16\n";
    const QString kept = root->path() + QStringLiteral("/dotfiles/digitrain.ini");
    ConfigRoot::writeFile(kept, legacy);
    QVERIFY(QDir().mkpath(QFileInfo(root->legacyFile()).absolutePath()));
    QVERIFY(QFile::link(kept, root->legacyFile()));
    startWindow();
    QCOMPARE(presetEntries(), (QStringList { QStringLiteral("Zeta"), QStringLiteral("alpha") }));
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), legacy);
    // exists() follows a link while isSymLink() looks at the link itself. Together the two lines
    // rule out a plain file, a working link and a dangling one in the legacy place.
    QVERIFY(!QFileInfo(root->legacyFile()).isSymLink());
    QVERIFY(!QFileInfo::exists(root->legacyFile()));
    QCOMPARE(ConfigRoot::readFile(kept), legacy);
    choosePreset(QStringLiteral("alpha"));
    QCOMPARE(PresetConfDlg::getBaseSource(), 8);
    inDialog([](PresetConfDlg *shown) { QCOMPARE(saveAs(shown, QStringLiteral("Fresh")), QString()); });
    QCOMPARE(
        presetEntries(), (QStringList { QStringLiteral("Fresh"), QStringLiteral("Zeta"), QStringLiteral("alpha") }));
}

void TestPresetStore::failedSaveAs_data()
{
    // An empty file column means that the configuration directory cannot be created; otherwise the
    // disk is full at the moment of the save. "Noname" in the loaded column means that no preset
    // is chosen first.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<bool>("holdOpen");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("editedLater");

    const QByteArray twoPresets = "[Hex]\nbaseSource=16\nbaseDestination=10\n\n[Other]\nbaseSource=8\n";
    const QStringList both { QStringLiteral("Hex"), QStringLiteral("Other") };
    QTest::newRow("no config directory") << QByteArray() << "Noname"
                                         << "Fresh" << false << false << QStringList() << QByteArray();
    QTest::newRow("no config directory, file held open elsewhere")
        << QByteArray() << "Noname"
        << "Fresh" << false << true << QStringList() << QByteArray();
    QTest::newRow("disk full, new name") << twoPresets << "Hex"
                                         << "Fresh" << true << false << both << QByteArray();
    QTest::newRow("disk full, same name") << twoPresets << "Hex"
                                          << "Hex" << true << false << both << QByteArray();
    // The toolkit's complaint about the edited line must not hide the failed write.
    QTest::newRow("disk full, file since edited by hand")
        << twoPresets << "Hex"
        << "Fresh" << true << false << both
        << QByteArray("[Hex\nbaseSource=16\nbaseDestination=10\n\n[Other]\nbaseSource=8\n");
}

void TestPresetStore::failedSaveAs()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, loaded);
    QFETCH(QString, name);
    QFETCH(bool, diskFull);
    QFETCH(bool, holdOpen);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, editedLater);

    // A plain file where the directory should be makes creating the preset file impossible, for
    // root as well, which a mere lack of permission would not.
    const QString blocker = root->path() + QStringLiteral("/digitrain");
    if (file.isEmpty())
        ConfigRoot::writeFile(blocker, "not a directory");
    else
        ConfigRoot::writeFile(root->presetFile(), file);
    startWindow();
    if (loaded != QLatin1String("Noname"))
        choosePreset(loaded);
    // Written after the preset was loaded, so the program meets the changed file at the save and
    // not at the start.
    if (!editedLater.isEmpty())
        ConfigRoot::writeFile(root->presetFile(), editedLater);
    // Another part of this process with the same file open shares its state in memory.
    const std::unique_ptr<QSettings> elsewhere = holdOpen ? presetSettings() : nullptr;

    inDialog([&](PresetConfDlg *shown) {
        QSignalSpy updates(shown, &PresetConfDlg::updateList);
        finishedEdit(shown, "baseDestinationSpin", QStringLiteral("2"));
        // Created after the edit, directly before the save, and ended inside saveAs(), which keeps
        // the time without disk space as short as possible.
        std::unique_ptr<FullDisk> full = diskFull ? std::make_unique<FullDisk>() : nullptr;
        const QString warning = saveAs(shown, name, true, full.get());
        QVERIFY2(warning.contains(QDir::toNativeSeparators(root->presetFile())), qPrintable(warning));
        // A failed save must leave the dialog as it was: the title names the preset loaded before,
        // the edit still counts as unsaved, no signal is sent and the menu is the same.
        QCOMPARE(shown->windowTitle(), QStringLiteral("Preset \"%1\"[*]").arg(loaded));
        QVERIFY(shown->isWindowModified());
        QCOMPARE(updates.count(), 0);
        QCOMPARE(presetEntries(), entries);
    });
    QCOMPARE(PresetConfDlg::getName(), loaded);
    // The typed value stays in force although it could not be stored, so the user can try again
    // without typing it anew.
    QCOMPARE(PresetConfDlg::getBaseDestination(), 2);

    // The other settings object would list Fresh if the refused preset had been put into the
    // shared state.
    if (elsewhere)
        QCOMPARE(elsewhere->childGroups(), entries);
    QCOMPARE(presetSettings()->childGroups(), entries);
    rebuildMenu();
    QCOMPARE(presetEntries(), entries);
    if (file.isEmpty()) {
        // With the obstacle gone the directory could now be created. A refused preset still
        // waiting in memory would be written when a settings object on the file is opened and
        // closed, so the path must not come into being again.
        QFile::remove(blocker);
        QCOMPARE(presetSettings()->childGroups(), QStringList());
        QVERIFY(!QFileInfo::exists(blocker));
    } else {
        // Nothing that was refused reaches the disk later either.
        QVERIFY(!ConfigRoot::readFile(root->presetFile()).contains("Fresh"));
        const std::unique_ptr<QSettings> disk = onDisk();
        QCOMPARE(disk->childGroups(), entries);
        // The edit set the destination base to 2. In the row that saves over Hex this value was
        // meant for this very key, so finding 10 shows that the old section survived, on disk and,
        // in the next line, in memory.
        QCOMPARE(disk->value(QStringLiteral("Hex/baseDestination")).toInt(), 10);
        QCOMPARE(presetSettings()->value(QStringLiteral("Hex/baseDestination")).toInt(), 10);
    }
}

void TestPresetStore::failedDelete()
{
    const QByteArray file = "[Hex]\nbaseSource=16\nbaseDestination=10\n\n[Other]\nbaseSource=8\n";
    ConfigRoot::writeFile(root->presetFile(), file);
    startWindow();
    choosePreset(QStringLiteral("Hex"));

    inDialog([&](PresetConfDlg *shown) {
        QSignalSpy updates(shown, &PresetConfDlg::updateList);
        finishedEdit(shown, "baseDestinationSpin", QStringLiteral("2"));
        // Made after the edit and handed on by pointer, so that clickAndCatchWarning() can end it
        // right after the click and the checks run with disk space again.
        FullDisk full;
        const QString warning
            = clickAndCatchWarning(shown->findChild<QPushButton *>(QStringLiteral("deleteButton")), &full);
        QVERIFY2(warning.contains(QDir::toNativeSeparators(root->presetFile())), qPrintable(warning));
        QCOMPARE(shown->windowTitle(), QStringLiteral("Preset \"Hex\"[*]"));
        QVERIFY(shown->isWindowModified());
        QCOMPARE(updates.count(), 0);
        // 16 came from the preset and 2 was typed. Both must still be shown, as a successful
        // Delete would have put the defaults of 2 and 10 here.
        QCOMPARE(shown->findChild<QSpinBox *>(QStringLiteral("baseSourceSpin"))->value(), 16);
        QCOMPARE(shown->findChild<QSpinBox *>(QStringLiteral("baseDestinationSpin"))->value(), 2);
    });

    QCOMPARE(PresetConfDlg::getName(), QStringLiteral("Hex"));
    QCOMPARE(describe(SettingsInForce::instance()->settings()), describe(record(16, 2, 0, 255)));
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), file);
    rebuildMenu();
    QCOMPARE(presetEntries(), (QStringList { QStringLiteral("Hex"), QStringLiteral("Other") }));
    // The section must still be there in the shared memory as well. If the removal were only
    // waiting there, a later write would carry out a Delete that the user was told had failed.
    QCOMPARE(presetSettings()->value(QStringLiteral("Hex/baseSource")).toInt(), 16);
    QCOMPARE(onDisk()->childGroups(), (QStringList { QStringLiteral("Hex"), QStringLiteral("Other") }));
}

void TestPresetStore::unparsableLineDoesNotFailWrite_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<QStringList>("entries");

    // Two kinds of damage: a line without an equals sign, and a section header without its closing
    // bracket. The second is still read as the section Hex, which is why the expected lists are
    // the same for both.
    const QByteArray strayLine = "[Hex]\nbaseSource=16\na note without a value\n\n[Other]\nbaseSource=8\n";
    const QByteArray openHeader = "[Hex\nbaseSource=16\n\n[Other]\nbaseSource=8\n";
    const QStringList saved { QStringLiteral("Fresh"), QStringLiteral("Hex"), QStringLiteral("Other") };
    const QStringList deleted { QStringLiteral("Other") };
    QTest::newRow("Save As, stray line") << strayLine << false << saved;
    QTest::newRow("Delete, stray line") << strayLine << true << deleted;
    QTest::newRow("Save As, unclosed section") << openHeader << false << saved;
    QTest::newRow("Delete, unclosed section") << openHeader << true << deleted;
}

// A hand-edited line that the toolkit cannot parse says nothing about whether a write succeeded.
void TestPresetStore::unparsableLineDoesNotFailWrite()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, deleting);
    QFETCH(QStringList, entries);
    ConfigRoot::writeFile(root->presetFile(), "[Hex]\nbaseSource=16\n\n[Other]\nbaseSource=8\n");
    startWindow();
    choosePreset(QStringLiteral("Hex"));
    // The user edits the file while the program runs.
    ConfigRoot::writeFile(root->presetFile(), file);

    inDialog([&](PresetConfDlg *shown) {
        const QString warning = deleting
            ? clickAndCatchWarning(shown->findChild<QPushButton *>(QStringLiteral("deleteButton")))
            : saveAs(shown, QStringLiteral("Fresh"));
        QCOMPARE(warning, QString());
        QCOMPARE(presetEntries(), entries);
    });
    // Compared on a copy of the file, so the write must have taken place: an entry that only got
    // as far as the menu would not be found here.
    QCOMPARE(onDisk()->childGroups(), entries);
}

void TestPresetStore::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    // The warning names the text as it was typed, so each spelling gets a message of its own. The
    // comparison with General disregards case.
    const QString general
        = QStringLiteral("The preset file cannot keep \"%1\" apart from \"General\". Please choose another name.");
    const QString tooLong
        = QStringLiteral("A preset name can be at most 255 characters long. Please choose a shorter name.");
    // "General" itself is kept apart and read back as it was (namesRoundTrip).
    QTest::newRow("general") << "general" << general.arg(QLatin1String("general"));
    QTest::newRow("GENERAL") << "GENERAL" << general.arg(QLatin1String("GENERAL"));
    QTest::newRow("gEnErAl") << "gEnErAl" << general.arg(QLatin1String("gEnErAl"));
    // One character above the limit of 255.
    QTest::newRow("256 characters") << QString(256, QLatin1Char('x')) << tooLong;
    // A code point above 0xFFFF takes two UTF-16 units in a QString, so 256 of them make a string
    // of size 512. The name is too long by either count and gets the same message.
    const char32_t face = 0x1F600;
    QTest::newRow("256 characters beyond the basic plane") << QString::fromUcs4(&face, 1).repeated(256) << tooLong;
}

// Refused at Save As with a word in the dialog; nothing is stored.
void TestPresetStore::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    // The header [%General] is read as a preset named General, as the last check shows, so the
    // file holds the very preset that the refused spellings could be confused with.
    const QByteArray file = "[%General]\nbaseSource=16\n\n[Hex]\nbaseSource=16\n";
    ConfigRoot::writeFile(root->presetFile(), file);
    startWindow();
    choosePreset(QStringLiteral("Hex"));

    inDialog([&](PresetConfDlg *shown) {
        QSignalSpy updates(shown, &PresetConfDlg::updateList);
        finishedEdit(shown, "baseDestinationSpin", QStringLiteral("8"));
        QCOMPARE(saveAs(shown, name), warning);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Preset \"Hex\"[*]"));
        QVERIFY(shown->isWindowModified());
        QCOMPARE(updates.count(), 0);
    });
    QCOMPARE(PresetConfDlg::getName(), QStringLiteral("Hex"));
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), file);
    QCOMPARE(presetEntries(), (QStringList { QStringLiteral("General"), QStringLiteral("Hex") }));
}

void TestPresetStore::unreadableFile_data()
{
    QTest::addColumn<QString>("how");
    // Whether Delete can tell that the file holds no such preset.
    QTest::addColumn<bool>("nothingToDelete");
    QTest::newRow("a directory in the file's place") << "directory" << true;
    QTest::newRow("a file the user cannot read") << "unreadable" << false;
    QTest::newRow("a loop of links in the file's place") << "loop" << true;
    // Finding that there is nothing to delete needs no room on the disk.
    QTest::newRow("a full disk, the preset not in the file") << "full" << true;
}

// Delete of a preset that the file does not hold needs no write: it restores
// the defaults without a word. A file that cannot be read may still hold it,
// and Delete says so. Save As has to write and cannot, and says so; whatever
// stands in the file's place is left as it was.
void TestPresetStore::unreadableFile()
{
    QFETCH(QString, how);
    QFETCH(bool, nothingToDelete);
    const QByteArray file = "[Hex]\nbaseSource=16\n\n[Other]\nbaseSource=8\n";
    ConfigRoot::writeFile(root->presetFile(), file);
    startWindow();
    choosePreset(QStringLiteral("Hex"));
    const QString presetFile = root->presetFile();
    QStringList entriesAfter;
    // The preset is loaded from a good file first and the file is replaced afterwards, so Delete
    // starts with Hex as the loaded preset in each row. The old file has to go before a directory
    // or a link can take its name.
    if (how == QLatin1String("directory")) {
        QVERIFY(QFile::remove(presetFile));
        QVERIFY(QDir().mkdir(presetFile));
    } else if (how == QLatin1String("loop")) {
        QVERIFY(QFile::remove(presetFile));
        // A link that names itself: opening it fails because following it leads back to the link,
        // yet something does stand in that place.
        QVERIFY(QFile::link(presetFile, presetFile));
    } else if (how == QLatin1String("full")) {
        ConfigRoot::writeFile(presetFile, "[Other]\nbaseSource=8\n");
        entriesAfter = QStringList { QStringLiteral("Other") };
    } else {
        entriesAfter = QStringList { QStringLiteral("Hex"), QStringLiteral("Other") };
    }
    // Tells whether what stands in the file's place survived, in the way that fits each row. For
    // the unreadable file it looks at the size, which needs no permission to read; the content is
    // compared at the end, after the mode is given back.
    const auto untouched = [&] {
        if (how == QLatin1String("directory"))
            return QFileInfo(presetFile).isDir();
        if (how == QLatin1String("loop"))
            return QFileInfo(presetFile).symLinkTarget() == presetFile;
        if (how == QLatin1String("full"))
            return ConfigRoot::readFile(presetFile) == "[Other]\nbaseSource=8\n";
        return QFileInfo(presetFile).size() == file.size();
    };
    const QString title = nothingToDelete ? QStringLiteral("Noname") : QStringLiteral("Hex");

    inDialog([&](PresetConfDlg *shown) {
        QSignalSpy updates(shown, &PresetConfDlg::updateList);
        finishedEdit(shown, "baseSourceSpin", QStringLiteral("8"));
        QString warning;
        {
            // The guard lives in a block of its own, so that the test is its own user again, with
            // disk space, before the checks run. The second block below sets up the same
            // conditions once more for Save As.
            std::unique_ptr<CannotRead> cannotRead
                = how == QLatin1String("unreadable") ? std::make_unique<CannotRead>(root->path(), presetFile) : nullptr;
            std::unique_ptr<FullDisk> full = how == QLatin1String("full") ? std::make_unique<FullDisk>() : nullptr;
            warning = clickAndCatchWarning(shown->findChild<QPushButton *>(QStringLiteral("deleteButton")));
        }
        if (nothingToDelete)
            QCOMPARE(warning, QString());
        else
            QVERIFY2(warning.contains(QLatin1String("could not be read")), qPrintable(warning));
        // Three things go together when there is nothing to delete: one signal, the title Noname
        // and a cleared modified mark. When the file could not be read, none of them may happen
        // and Hex stays loaded.
        QCOMPARE(updates.count(), nothingToDelete ? 1 : 0);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Preset \"%1\"[*]").arg(title));
        QCOMPARE(shown->isWindowModified(), !nothingToDelete);
        QCOMPARE(presetEntries(), nothingToDelete ? entriesAfter : (QStringList { "Hex", "Other" }));
        // For the unreadable file the typed source base of 8 stays in force with the destination
        // base of 10; in the other rows the defaults are back.
        QCOMPARE(describe(SettingsInForce::instance()->settings()),
            describe(nothingToDelete ? DrillSettings() : record(8, 10)));

        {
            std::unique_ptr<CannotRead> cannotRead
                = how == QLatin1String("unreadable") ? std::make_unique<CannotRead>(root->path(), presetFile) : nullptr;
            std::unique_ptr<FullDisk> full = how == QLatin1String("full") ? std::make_unique<FullDisk>() : nullptr;
            warning = saveAs(shown, QStringLiteral("Fresh"), true, full.get());
        }
        QVERIFY2(warning.contains(QDir::toNativeSeparators(presetFile)), qPrintable(warning));
        // The count is the same as after Delete, so the failed Save As sent no signal of its own.
        QCOMPARE(updates.count(), nothingToDelete ? 1 : 0);
        QCOMPARE(presetEntries(), nothingToDelete ? entriesAfter : (QStringList { "Hex", "Other" }));
    });
    QVERIFY(untouched());
    if (how == QLatin1String("unreadable")) {
        chmod(QFile::encodeName(presetFile).constData(), 0644);
        QCOMPARE(ConfigRoot::readFile(presetFile), file);
    }
}

void TestPresetStore::unreadableAtStart_data()
{
    QTest::addColumn<bool>("readable");
    // The second row is the control: the same start with a readable file must list its preset and
    // give no warning.
    QTest::newRow("a file the user cannot read") << false;
    QTest::newRow("a file the user can read") << true;
}

// A start that cannot read the preset file lists none of its presets, and
// says so once the window is up, instead of showing an empty menu without a word.
void TestPresetStore::unreadableAtStart()
{
    QFETCH(bool, readable);
    const QByteArray file = "[Hex]\nbaseSource=16\n";
    ConfigRoot::writeFile(root->presetFile(), file);
    QString warning;
    {
        // The guard must stand before the window is built, since that is when the file is read,
        // and the script must stand before it too, or the warning would have nobody to answer it.
        std::unique_ptr<CannotRead> cannotRead
            = readable ? nullptr : std::make_unique<CannotRead>(root->path(), root->presetFile());
        const MessageBox::Script user;
        startWindow();
        // The warning comes after the window is up, so the event loop has to run for a while. In
        // the readable row the wait gives an unwanted warning the time to appear.
        QTest::qWait(100);
        QCOMPARE(user.warnings.size(), readable ? 0 : 1);
        // value() gives an empty entry when the list has none, so the readable row can pass this
        // line without a check of the size.
        warning = user.warnings.value(0).text;
    }
    if (readable) {
        QCOMPARE(presetEntries(), QStringList { QStringLiteral("Hex") });
        return;
    }
    QVERIFY2(warning.contains(QDir::toNativeSeparators(root->presetFile()))
            && warning.contains(QLatin1String("could not be read")),
        qPrintable(warning));
    QCOMPARE(presetEntries(), QStringList());
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), file);
}

void TestPresetStore::migrationLeavesWhatStands_data()
{
    QTest::addColumn<QString>("standing");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("a dangling link") << "dangling" << QStringList();
    // The one row with presets to list: they are read through the link, and the legacy ones are
    // still not added to them.
    QTest::newRow("a link to a file elsewhere") << "link" << QStringList { QStringLiteral("Linked") };
    QTest::newRow("a loop of links") << "loop" << QStringList();
    QTest::newRow("a directory") << "directory" << QStringList();
}

// Anything in the preset file's place means there is nothing to move; the
// start leaves it, and the legacy file, as they are.
void TestPresetStore::migrationLeavesWhatStands()
{
    QFETCH(QString, standing);
    QFETCH(QStringList, entries);
    const QByteArray legacy = "[alpha]\nbaseSource=8\n\n[Zeta]\nbaseSource=16\n";
    ConfigRoot::writeFile(root->legacyFile(), legacy);
    const QString presetFile = root->presetFile();
    QDir().mkpath(QFileInfo(presetFile).absolutePath());
    const QString elsewhere = root->path() + QStringLiteral("/elsewhere/presets.ini");
    QDir().mkpath(QFileInfo(elsewhere).absolutePath());
    // Only the "link" row creates the file the link names. In the "dangling" row its directory
    // exists without the file, so something that wrote through the link would succeed, and the
    // check of elsewhere below would notice it.
    if (standing == QLatin1String("link"))
        ConfigRoot::writeFile(elsewhere, "[Linked]\nbaseSource=3\n");
    if (standing == QLatin1String("directory"))
        QVERIFY(QDir().mkdir(presetFile));
    else
        QVERIFY(QFile::link(standing == QLatin1String("loop") ? presetFile : elsewhere, presetFile));
    const QByteArray target = ConfigRoot::readFile(elsewhere);

    startWindow();

    QCOMPARE(presetEntries(), entries);
    QCOMPARE(ConfigRoot::readFile(root->legacyFile()), legacy);
    if (standing == QLatin1String("directory")) {
        QVERIFY(QFileInfo(presetFile).isDir());
    } else {
        QVERIFY(QFileInfo(presetFile).isSymLink());
        QCOMPARE(QFileInfo(presetFile).symLinkTarget(), standing == QLatin1String("loop") ? presetFile : elsewhere);
        QCOMPARE(QFileInfo::exists(elsewhere), standing == QLatin1String("link"));
        QCOMPARE(ConfigRoot::readFile(elsewhere), target);
    }
    // QDir::System is needed because Qt leaves broken links out of a listing without it. The
    // single expected name also shows that no lock or scratch file was left in the directory.
    const QStringList beside = QDir(QFileInfo(presetFile).absolutePath())
                                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(beside, QStringList { QStringLiteral("config.ini") });
}

void TestPresetStore::migratedWhenLegacyStays_data()
{
    QTest::addColumn<bool>("wholeDirectory");
    QTest::newRow("legacy file immutable") << false;
    QTest::newRow("legacy directory immutable") << true;
}

// The copy is in place even though the old file cannot be removed: this start
// lists its presets already, and the old file stays where it is.
void TestPresetStore::migratedWhenLegacyStays()
{
    QFETCH(bool, wholeDirectory);
    const QByteArray legacy = "[alpha]\nbaseSource=8\n\n[Zeta]\nbaseSource=16\n";
    ConfigRoot::writeFile(root->legacyFile(), legacy);
    // The two rows block removal in different ways: an immutable file cannot be unlinked, and an
    // immutable directory does not let its entries be removed. The mark lasts until the function
    // returns, so it is still on while the checks run.
    const Immutable stuck(wholeDirectory ? QFileInfo(root->legacyFile()).absolutePath() : root->legacyFile());
    if (!stuck.isSet())
        QSKIP("chattr +i is not available on this file system, and nothing else keeps root from removing a file");
    // Tries the removal that the program is supposed to fail at. If it succeeds the mark has no
    // effect here and the legacy file is gone, so the rest of the test would say nothing.
    if (QFile(root->legacyFile()).remove())
        QSKIP("the file system ignores the immutable attribute");

    startWindow();

    QCOMPARE(presetEntries(), (QStringList { QStringLiteral("Zeta"), QStringLiteral("alpha") }));
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), legacy);
    QCOMPARE(ConfigRoot::readFile(root->legacyFile()), legacy);
    choosePreset(QStringLiteral("alpha"));
    QCOMPARE(PresetConfDlg::getBaseSource(), 8);
}

void TestPresetStore::leftoverLock_data()
{
    QTest::addColumn<QString>("leftover");
    // "saved", "in use", or any failed-write warning.
    QTest::addColumn<QString>("outcome");
    // The rows differ in whether the owner can be shown to be gone. An empty lock or one of an
    // ended process is taken over, while a directory or a living holder cannot be, and those saves
    // must end with a warning.
    QTest::newRow("an empty lock file") << "empty"
                                        << "saved";
    QTest::newRow("the lock of a process that is gone") << "dead"
                                                        << "saved";
    // A process killed while it took a stale lock away left its own lock for that empty.
    QTest::newRow("a stale lock and an empty lock of its removal") << "dead with removal"
                                                                   << "saved";
    QTest::newRow("a directory in the lock's place") << "directory"
                                                     << "in use";
    QTest::newRow("the lock of a program that holds it") << "held"
                                                         << "in use";
    // Whether the lock can be had there is the toolkit's business; nothing can be written.
    QTest::newRow("an old lock in a directory that cannot be written") << "immutable"
                                                                       << "warning";
}

// A lock that nobody will give up ends Save As within a few seconds with a
// warning that the file is in use; a lock whose owner is gone is taken over.
void TestPresetStore::leftoverLock()
{
    QFETCH(QString, leftover);
    QFETCH(QString, outcome);
    const ShortLockWaits shortWaits;
    const bool saved = outcome == QLatin1String("saved");
    const QByteArray file = "[Hex]\nbaseSource=16\n";
    ConfigRoot::writeFile(root->presetFile(), file);
    const QString lockName = root->presetFile() + QStringLiteral(".lock");
    // Constructing a QLockFile creates nothing on disk. Only the "held" row locks it, and it then
    // stays locked until the end of the test.
    QLockFile holder(lockName);
    std::unique_ptr<Immutable> stuck;
    if (leftover == QLatin1String("empty") || leftover == QLatin1String("immutable")) {
        ConfigRoot::writeFile(lockName, QByteArray());
    } else if (leftover.startsWith(QLatin1String("dead"))) {
        // Follows QLockFile's text layout: process number, program name and host name on a line
        // each. The host name has to be this machine's, because a process number says nothing
        // about a process on another host.
        ConfigRoot::writeFile(lockName,
            QByteArray::number(pidOfEndedProcess()) + "\ndigitrain\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        if (leftover.endsWith(QLatin1String("removal"))) {
            // QLockFile guards the removal of a stale lock with a second lock whose name adds
            // .rmlock. It is dated five seconds back, so that it does not look as if it had been
            // created just now by a process still at work on it.
            const QString removal = lockName + QStringLiteral(".rmlock");
            ConfigRoot::writeFile(removal, QByteArray());
            QFile removalLock(removal);
            QVERIFY(removalLock.open(QIODevice::ReadOnly));
            QVERIFY(
                removalLock.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
        }
    } else if (leftover == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(lockName));
    } else {
        // Held by this very process under its own number, so the owner is alive and the lock
        // cannot count as stale. With a wait of 0 the call succeeds at once or fails the test.
        QVERIFY(holder.tryLock(0));
    }
    if (leftover == QLatin1String("immutable")) {
        QFile lock(lockName);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        // Dated a day back so that the lock is an old one, after which the directory is made
        // immutable: the lock then cannot be removed, and no new file can be created beside it.
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        stuck = std::make_unique<Immutable>(QFileInfo(lockName).absolutePath());
        if (!stuck->isSet())
            QSKIP("chattr +i is not available on this file system");
    }
    startWindow();

    inDialog([&](PresetConfDlg *shown) {
        QElapsedTimer clock;
        clock.start();
        const QString warning = saveAs(shown, QStringLiteral("Fresh"));
        // An upper limit for every row, so that a save that waits for good shows up as a failure
        // with its time and not as a test that hangs.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QStringLiteral("Save As took %1 ms").arg(clock.elapsed())));
        if (saved) {
            QCOMPARE(warning, QString());
            QCOMPARE(presetEntries(), (QStringList { QStringLiteral("Fresh"), QStringLiteral("Hex") }));
        } else {
            // The file is named in each warning. The words "in use" are required only in the rows
            // that expect them; the immutable directory may give a different reason.
            QVERIFY2(warning.contains(QDir::toNativeSeparators(root->presetFile()))
                    && (outcome != QLatin1String("in use") || warning.contains(QLatin1String("in use"))),
                qPrintable(warning));
            QCOMPARE(presetEntries(), QStringList { QStringLiteral("Hex") });
        }
    });
    // Takes the mark off before the end, so that the directory can be changed and removed again.
    stuck.reset();
    if (saved)
        QCOMPARE(DiskCopy(root->presetFile())->childGroups(),
            (QStringList { QStringLiteral("Fresh"), QStringLiteral("Hex") }));
    else
        QCOMPARE(ConfigRoot::readFile(root->presetFile()), file);
}

// A refused Delete must not come back later: once another program has saved
// the preset anew, loading another preset here leaves the file as it is.
void TestPresetStore::failedDeleteThenOtherProcessSaves()
{
    ConfigRoot::writeFile(root->presetFile(), "[Hex]\nbaseSource=16\nbaseDestination=10\n\n[Other]\nbaseSource=8\n");
    startWindow();
    choosePreset(QStringLiteral("Hex"));
    inDialog([&](PresetConfDlg *shown) {
        FullDisk full;
        const QString warning
            = clickAndCatchWarning(shown->findChild<QPushButton *>(QStringLiteral("deleteButton")), &full);
        QVERIFY2(warning.contains(QDir::toNativeSeparators(root->presetFile())), qPrintable(warning));
    });

    // The values differ from the Hex section as first written in both bases, the range and the
    // flags, so a return of the old section or a late deletion would show in the checks below.
    const DrillSettings theirs = record(3, 5, 1, 999, true, true);
    QList<HelperResult> results;
    // The helper runs as a process of its own and shares no memory with this one. Its arguments
    // are the configuration root, the preset name, both bases, both ends of the range and the two
    // flags, in this order.
    const QString problem = runTogether(QStringLiteral(PRESETWRITER),
        { { root->path(), QStringLiteral("Hex"), QString::number(theirs.baseSource),
            QString::number(theirs.baseDestination), QString::number(theirs.rangeMin), QString::number(theirs.rangeMax),
            flag(theirs.binInverse), flag(theirs.endianBig) } },
        &results);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(results.value(0).exitCode, 0);
    // The reference is taken after the other program's save and before anything else is done here,
    // so a later difference must come from this process.
    const QByteArray afterTheirs = ConfigRoot::readFile(root->presetFile());

    choosePreset(QStringLiteral("Other"));
    // Destroys the window before the file is compared, so that a write put off until the window
    // goes would be caught as well.
    window.reset();

    QCOMPARE(ConfigRoot::readFile(root->presetFile()), afterTheirs);
    const DiskCopy disk(root->presetFile());
    QCOMPARE(disk->childGroups(), (QStringList { QStringLiteral("Hex"), QStringLiteral("Other") }));
    QCOMPARE(disk->value(QStringLiteral("Hex/baseSource")).toInt(), theirs.baseSource);
    QCOMPARE(disk->value(QStringLiteral("Hex/baseDestination")).toInt(), theirs.baseDestination);
    QCOMPARE(disk->value(QStringLiteral("Hex/rangeMax")).toInt(), theirs.rangeMax);
    QCOMPARE(disk->value(QStringLiteral("Hex/endianBig")).toBool(), theirs.endianBig);
    QCOMPARE(disk->value(QStringLiteral("Other/baseSource")).toInt(), 8);
}

namespace {

// Eighty presets, one of them with a line of 20 KiB: a hand edit, or a name
// pasted into a note. QSettings writes a file that large past its buffer.
QByteArray fileWithLongLine()
{
    QByteArray content;
    for (int i = 0; i < 80; ++i) {
        // The numbers are padded to two digits, Preset 00 to Preset 79, so the order of the names
        // is also the order in the file. The source base runs from 2 to 31 and starts again, which
        // keeps it inside the limit of 36.
        content += presetSection(QStringLiteral("Preset %1").arg(i, 2, 10, QLatin1Char('0')), record(2 + i % 30, 10));
        // The long line stands in the second section, so nearly all presets come after it and
        // would be lost if a write stopped inside it.
        if (i == 1)
            content += "note=" + QByteArray(20 * 1024, 'n') + '\n';
        content += '\n';
    }
    return content;
}

// Empty when the file holds the eighty presets and the long line as written.
QString lossIn(const QString &fileName)
{
    const DiskCopy disk(fileName);
    // The three checks go from coarse to fine: the number of presets, then the length of the long
    // line, then the last preset, whose base must be 2 + 79 % 30 = 21. The last one catches damage
    // at the very end of the file.
    if (disk->childGroups().size() != 80)
        return QStringLiteral("%1 presets left").arg(disk->childGroups().size());
    if (disk->value(QStringLiteral("Preset 01/note")).toByteArray().size() != 20 * 1024)
        return QStringLiteral("the long line is cut");
    if (disk->value(QStringLiteral("Preset 79/baseSource")).toInt() != 2 + 79 % 30)
        return QStringLiteral("the last preset changed");
    return QString();
}

} // namespace

void TestPresetStore::diskFillsDuringWrite_data()
{
    QTest::addColumn<qint64>("room");
    const qint64 size = fileWithLongLine().size();
    // The new file is longer than the old one by the added preset, so room for exactly the old
    // size runs out in its last part. 12 KiB ends inside the 20 KiB line, which starts in the
    // second section.
    QTest::newRow("full after the old size") << size;
    QTest::newRow("full in the long line") << qint64(12 * 1024);
    QTest::newRow("full near the start") << qint64(200);
}

// The disk fills while the new file is written: what was written is found
// short, the warning is shown, and the file stays as it was.
void TestPresetStore::diskFillsDuringWrite()
{
    QFETCH(qint64, room);
    const QByteArray file = fileWithLongLine();
    ConfigRoot::writeFile(root->presetFile(), file);
    startWindow();
    inDialog([&](PresetConfDlg *shown) {
        finishedEdit(shown, "baseSourceSpin", QStringLiteral("16"));
        FullDisk full(rlim_t(room + 0));
        // The name is a new one that begins like an existing preset, so the save adds a section
        // and the file must grow. If the name were matched by its beginning, Preset 40 would be
        // affected.
        const QString warning = saveAs(shown, QStringLiteral("Preset 40 and more"), true, &full);
        QVERIFY2(warning.contains(QDir::toNativeSeparators(root->presetFile())), qPrintable(warning));
        QCOMPARE(presetEntries().size(), 80);
    });
    // The bytes are compared first, then the content as QSettings reads it, so that both the raw
    // file and what a later start would find are covered.
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), file);
    const QString loss = lossIn(root->presetFile());
    QVERIFY2(loss.isEmpty(), qPrintable(loss));
}

void TestPresetStore::diskFillsInAnotherProcess_data()
{
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<qint64>("room");
    const qint64 size = fileWithLongLine().size();
    // The same argument order as for a save by the helper elsewhere: name, bases, range, flags. A
    // deletion replaces it by --delete and the name.
    const QStringList save { QStringLiteral("Preset 40 and more"), QStringLiteral("16"), QStringLiteral("10"),
        QStringLiteral("0"), QStringLiteral("255"), QStringLiteral("false"), QStringLiteral("false") };
    const QStringList remove { QStringLiteral("--delete"), QStringLiteral("Preset 00") };
    QTest::newRow("Save As, full after the old size") << save << size;
    QTest::newRow("Save As, full in the long line") << save << qint64(12 * 1024);
    QTest::newRow("Delete, full in the long line") << remove << qint64(12 * 1024);
    // Without Preset 00 the new file is shorter than the old one, so a limit of the old size would
    // not be reached. 300 bytes less makes the write stop near its end.
    QTest::newRow("Delete, full near the end") << remove << size - 300;
}

// The same in a process of its own whose files cannot grow past a limit.
void TestPresetStore::diskFillsInAnotherProcess()
{
    QFETCH(QStringList, change);
    QFETCH(qint64, room);
    const QByteArray file = fileWithLongLine();
    ConfigRoot::writeFile(root->presetFile(), file);
    QList<HelperResult> results;
    const QString problem = runTogether(QStringLiteral(PRESETWRITER),
        { QStringList { QStringLiteral("--file-size-limit"), QString::number(room), root->path() } + change },
        &results);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The helper reports a change that was not written with exit code 1;
    // failedDeleteThenOtherProcessSaves() expects 0 for one that was.
    QCOMPARE(results.value(0).exitCode, 1);
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), file);
    const QString loss = lossIn(root->presetFile());
    QVERIFY2(loss.isEmpty(), qPrintable(loss));
}

// A writer killed halfway left its files beside the preset file: a new or an
// old version under a name of its own, or an earlier version's scratch files.
// Every writer holds the lock, so the next Save As removes them whatever
// process they name, and nothing else.
void TestPresetStore::leftoversOfKilledWriterGo()
{
    ConfigRoot::writeFile(root->presetFile(), "[Hex]\nbaseSource=16\n");
    // The name of a new version is the preset file's name, a process number, a dash, sixteen
    // hexadecimal digits and .new. One is made with the number of an ended process and one with
    // the number of this running process, and both have to go.
    const QString gone = root->presetFile() + QStringLiteral(".%1-0123456789abcdef.new").arg(pidOfEndedProcess());
    const QString living
        = root->presetFile() + QStringLiteral(".%1-fedcba9876543210.new").arg(QCoreApplication::applicationPid());
    const QStringList leftovers { gone, gone + QStringLiteral(".lock"), gone + QStringLiteral(".AbC123"), living,
        root->presetFile() + QStringLiteral(".radixia-Xy9Zq0") };
    // Near misses that must stay: a backup, a name with a number but no hexadecimal part, a
    // six-letter ending straight after the preset file's name, and a name that shares just the
    // prefix of the older scratch files. Too wide a pattern would delete files of the user.
    const QStringList others { root->presetFile() + QStringLiteral(".backup"),
        root->presetFile() + QStringLiteral(".12-not-ours.new"), root->presetFile() + QStringLiteral(".AbC123"),
        root->presetFile() + QStringLiteral(".radixia-old.bak") };
    for (const QString &name : leftovers + others)
        ConfigRoot::writeFile(name, "left over");
    startWindow();
    inDialog([](PresetConfDlg *shown) { QCOMPARE(saveAs(shown, QStringLiteral("Fresh")), QString()); });
    for (const QString &name : leftovers)
        QVERIFY2(!QFileInfo::exists(name), qPrintable(name));
    for (const QString &name : others)
        QCOMPARE(ConfigRoot::readFile(name), QByteArray("left over"));
}

void TestPresetStore::handEditsStay_data()
{
    QTest::addColumn<QByteArray>("edited");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptSource");
    // QSettings marks typed values with a leading @ and would write such an item with a second
    // one, so rewriting the whole file through it would change this line.
    QTest::newRow("a list with an item that looks like a type")
        << QByteArray("[Odd]\nbaseSource=8\nnote=a, @a\n") << "Odd" << 8;
    QTest::newRow("a section without a name") << QByteArray("[]\nbaseSource=3\n\n[Odd]\nbaseSource=8\n") << "Odd" << 8;
    QTest::newRow("a key without a name under a slash")
        << QByteArray("[0/]\n=1\n\n[Odd]\nbaseSource=8\n") << "Odd" << 8;
    QTest::newRow("general in small letters") << QByteArray("[%general]\nbaseSource=8\n") << "general" << 8;
    // The semicolon starts a comment behind the value, so the base still reads as 8, and neither
    // the blanks around the equals sign nor the line without a value may be tidied up.
    QTest::newRow("a comment and an odd line")
        << QByteArray("; kept by hand\n[Odd]\nbaseSource = 8 ; in base 8\nno value here\n") << "Odd" << 8;
}

// A hand edit that the toolkit's own writer would spell its own way stays as
// it was written, byte for byte, and no preset is lost by it.
void TestPresetStore::handEditsStay()
{
    QFETCH(QByteArray, edited);
    QFETCH(QString, kept);
    QFETCH(int, keptSource);
    // The section Hex behind the edited part shows that reading and writing get past the odd lines
    // and do not stop at them.
    ConfigRoot::writeFile(root->presetFile(), edited + "\n[Hex]\nbaseSource=16\n");
    startWindow();
    inDialog([](PresetConfDlg *shown) { QCOMPARE(saveAs(shown, QStringLiteral("Fresh")), QString()); });
    // The whole old text must be the beginning of the new file, so the new preset goes to the end,
    // although Fresh sorts before Hex in the menu.
    QVERIFY(ConfigRoot::readFile(root->presetFile()).startsWith(edited + "\n[Hex]\nbaseSource=16\n"));
    const DiskCopy disk(root->presetFile());
    QVERIFY(disk->childGroups().contains(QStringLiteral("Fresh")));
    QCOMPARE(disk->value(QStringLiteral("Hex/baseSource")).toInt(), 16);
    QCOMPARE(disk->value(kept + QStringLiteral("/baseSource")).toInt(), keptSource);
}

// Saves of the same size in quick succession: a settings object on the file
// takes it as unchanged while its size and time are, so each save gets a
// later time than the file it replaces, even one whose clock ran ahead, and
// the next load sees it.
void TestPresetStore::everySaveIsReadAtOnce()
{
    ConfigRoot::writeFile(root->presetFile(), presetSection(QStringLiteral("Hex"), record(16, 10)));
    // An hour ahead of the clock: a save that merely took the current time would get an earlier
    // one than the file it replaces and fail in the first round.
    const QDateTime ahead = QDateTime::currentDateTime().addSecs(3600);
    {
        QFile file(root->presetFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.setFileTime(ahead, QFileDevice::FileModificationTime));
    }
    // Loads once before the loop, so that this process already knows the file's size and time when
    // the first save replaces it.
    PresetConfDlg::onLoad(QStringLiteral("Hex"));
    for (int round = 0; round < 40; ++round) {
        // 15 and 16 are both two digits long, so the file keeps its size and only its time can
        // give the change away. The file begins with 16 and round 0 saves 15, so every round
        // changes the value.
        const int source = round % 2 ? 16 : 15;
        const QDateTime before = QFileInfo(root->presetFile()).lastModified();
        QCOMPARE(PresetStore::instance()->save(QStringLiteral("Hex"), record(source, 10)).outcome,
            PresetStore::Outcome::Written);
        // Strictly later, not equal: two saves within one tick of the clock would otherwise look
        // like one unchanged file to a settings object.
        QVERIFY(QFileInfo(root->presetFile()).lastModified() > before);
        PresetConfDlg::onLoad(QStringLiteral("Hex"));
        QCOMPARE(PresetConfDlg::getBaseSource(), source);
    }
}

void TestPresetStore::saveThroughLink_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("a link to a file elsewhere") << false;
    QTest::newRow("a link to a file not there yet") << true;
}

// A link in the file's place stays; the file it names gets the preset.
void TestPresetStore::saveThroughLink()
{
    QFETCH(bool, dangling);
    const QString elsewhere = root->path() + QStringLiteral("/dotfiles/presets.ini");
    // The directory is created in both rows, so in the dangling one just the file is missing and
    // the save can create it through the link.
    QDir().mkpath(QFileInfo(elsewhere).absolutePath());
    if (!dangling)
        ConfigRoot::writeFile(elsewhere, "[Linked]\nbaseSource=3\n");
    QDir().mkpath(QFileInfo(root->presetFile()).absolutePath());
    QVERIFY(QFile::link(elsewhere, root->presetFile()));
    startWindow();
    inDialog([](PresetConfDlg *shown) { QCOMPARE(saveAs(shown, QStringLiteral("Fresh")), QString()); });

    // A save that put a new file over the preset file's name would have replaced the link. The
    // link must still name the same target, and the presets are then looked for in that target.
    QCOMPARE(QFileInfo(root->presetFile()).symLinkTarget(), elsewhere);
    const QStringList expected = dangling ? QStringList { QStringLiteral("Fresh") }
                                          : QStringList { QStringLiteral("Fresh"), QStringLiteral("Linked") };
    QCOMPARE(presetEntries(), expected);
    QCOMPARE(DiskCopy(elsewhere)->childGroups(), expected);
}

// A file only its owner may read stays so.
void TestPresetStore::saveKeepsPermissions()
{
    ConfigRoot::writeFile(root->presetFile(), "[Hex]\nbaseSource=16\n");
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(QFile::setPermissions(root->presetFile(), ownerOnly));
    startWindow();
    inDialog([](PresetConfDlg *shown) { QCOMPARE(saveAs(shown, QStringLiteral("Fresh")), QString()); });
    const QFileDevice::Permissions permissions = QFileInfo(root->presetFile()).permissions();
    // The two masks are checked apart because Qt also reports the rights of the current user in
    // flags of their own, so the full set would not equal ownerOnly even when the mode is
    // unchanged.
    QCOMPARE(permissions & ownerOnly, ownerOnly);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(permissions & others, QFileDevice::Permissions());
    QCOMPARE(presetEntries(), (QStringList { QStringLiteral("Fresh"), QStringLiteral("Hex") }));
}

// The test class with Q_OBJECT is declared in this source file and not in a header, so the output
// of moc has to be included at its end; without it the slots and signals' meta-object would be
// missing at link time.
GUI_TEST_MAIN(TestPresetStore)
#include "tst_presetstore.moc"
