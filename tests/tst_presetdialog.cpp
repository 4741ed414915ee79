// SPDX-License-Identifier: GPL-3.0-or-later
#include "guitestbase.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "presetconfdlg.h"
#include "presetstore.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QWheelEvent>

#include <memory>

// The dialog on its own, and opened from a window that the tests build when
// they have written their preset files.
class TestPresetDialog : public GuiTestBase
{
    Q_OBJECT

public:
    // No window is built before a test: the argument tells the base class so. Tests that need one
    // call newWindow() themselves, after writing any preset file that the window should find.
    TestPresetDialog()
        : GuiTestBase(Window::None)
    {
    }

private slots:
    // Qt Test calls this after each test function and after each data row, so no dialog is carried
    // from one row into the next.
    void cleanup() override;

    // Qt Test finds the tests by their slot names and runs them in the order of declaration. A
    // slot called x_data fills the table for x and is not run as a test, so the two names have to
    // be changed together.
    void startUpSettings();
    void afterWidePreset_data();
    void afterWidePreset();
    void basesKeptApart_data();
    void basesKeptApart();
    void steppingAppliesTheRules_data();
    void steppingAppliesTheRules();
    void typingWaitsForFinishedEdit();
    void raisingAndLoweringMaximum();
    void maximumDownToMinimum_data();
    void maximumDownToMinimum();
    void typingMaximumOverMinimum();
    void typedMaximumFinished_data();
    void typedMaximumFinished();
    void typedBaseFinished();
    void maximumZero_data();
    void maximumZero();
    void openedAtMaximumZero();
    void deleteFromWideRange();
    void deleteAppliesEnableRules();
    void closingKeepsEdits_data();
    void closingKeepsEdits();
    void returnOnlyFinishesEdit();
    void openingMovesSettingShowsMarker_data();
    void openingMovesSettingShowsMarker();
    void markerOutlivesDialog();
    void busyWhileTheStoreWorks_data();
    void busyWhileTheStoreWorks();
    void returnPressesFocusedButton_data();
    void returnPressesFocusedButton();
    void destroyedWhileShown();
    void spinBoxNames_data();
    void spinBoxNames();
    void optionsExplained_data();
    void optionsExplained();
    void signedFormOffered_data();
    void signedFormOffered();
    void signedFormOffAsBasesChange_data();
    void signedFormOffAsBasesChange();
    void signedFormChosen();
    void signedFormWithoutDecimalOpened();
    void deleteResetsSignedForm();
    void signedFormExplained_data();
    void signedFormExplained();
    void pointFormOffered_data();
    void pointFormOffered();
    void pointFormOffAsBasesChange_data();
    void pointFormOffAsBasesChange();
    void fractionBitsFollowTheWidth();
    void floatingPointIdlesTheSignedForm();
    void pointFormWithoutPatternSideOpened();
    void deleteResetsPointForm();

private:
    void openDialog();

    // Finds a child at any depth by its object name and its class; a control of another class
    // counts as absent. A miss ends the whole run through qFatal, so callers can use the result
    // without testing it for null. The names in the tests must therefore match the object names
    // set in the dialog.
    template<class T> T *control(PresetConfDlg *in, const char *name) const
    {
        T *found = in->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("The dialog has no %s named %s", T::staticMetaObject.className(), name);
        return found;
    }
    // Searches the dialog that openDialog() made, so that has to be called first. In tests that
    // work through inPresetDialog() the member is empty, and they use the overload that takes the
    // dialog.
    template<class T> T *control(const char *name) const
    {
        return control<T>(dialog.get(), name);
    }
    QSpinBox *spin(const char *name) const
    {
        return control<QSpinBox>(name);
    }
    QGroupBox *group(const char *name) const
    {
        return control<QGroupBox>(name);
    }
    QComboBox *formCombo() const
    {
        return control<QComboBox>("signedFormCombo");
    }
    QComboBox *pointCombo() const
    {
        return control<QComboBox>("pointFormCombo");
    }

    // What a user does: select the box's text and type over it.
    static void typeInto(QSpinBox *box, const QString &text)
    {
        // With the whole text selected, the first digit replaces the old value instead of being
        // added to it. The edit is left open here: the caller decides how it ends, with Return, a
        // move of the focus or a close.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Return ends the edit: the spin box reads its text and reports the new value. Until then the
    // tests expect the settings to keep the old one.
    static void pressReturn(QSpinBox *box)
    {
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The other way of ending an edit. The box must really hold the focus first, since only losing
    // it makes the spin box take over the typed text; both states are checked, so that a window
    // without focus shows up here and not as a wrong value later.
    static void moveFocusAway(QSpinBox *box, QWidget *to)
    {
        box->setFocus(Qt::OtherFocusReason);
        QVERIFY(box->hasFocus());
        to->setFocus(Qt::TabFocusReason);
        QVERIFY(!box->hasFocus());
    }

    // Owned by the test and made by openDialog(). It stays empty in tests that get their dialog
    // from inPresetDialog(), and cleanup() empties it again.
    std::unique_ptr<PresetConfDlg> dialog;
};

void TestPresetDialog::cleanup()
{
    // Hidden first, as exec() leaves it: hiding moves the focus, and a spin box
    // losing it would call the dialog's slots while ~QDialog is running.
    if (dialog)
        dialog->hide();
    // Destroyed before the base class cleans up, so the dialog is gone by the time the rest of the
    // fixture is taken down. Where a test made no dialog, or has already destroyed it, this does
    // nothing.
    dialog.reset();
    GuiTestBase::cleanup();
}

// Shown and active, as a user meets it, so that the focus moves and the
// dialog's own key handling takes part.
void TestPresetDialog::openDialog()
{
    // The new dialog is constructed before the assignment destroys an earlier one, so for a moment
    // both exist. A test that reopens the dialog hides the old one first, so that its focus has
    // moved away before its destructor runs.
    dialog = std::make_unique<PresetConfDlg>();
    dialog->show();
    dialog->activateWindow();
    // Activation comes from the window system some time after the request. Without the wait,
    // setFocus() would not yet give a box the focus, and the tests that check hasFocus() or end an
    // edit by moving it would fail.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

// Opens the dialog with no settings loaded and checks the defaults: bases 2 and 10, range 0 to
// 255, nothing marked as changed. The Delete tests expect the same values to come back.
void TestPresetDialog::startUpSettings()
{
    openDialog();
    // The [*] is Qt's placeholder for the modified marker. windowTitle() returns it as written in
    // either state, so the marker itself has to be checked with isWindowModified().
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Preset \"Noname\"[*]"));
    QVERIFY(!dialog->isWindowModified());

    QCOMPARE(control<QLabel>("basesCaption")->text(), QStringLiteral("Bases (sourece/destination) 2 - 36"));
    QVERIFY(control<QLabel>("rangeCaption")->text().endsWith(QLatin1String("0 - 65535")));
    QCOMPARE(spin("baseSourceSpin")->value(), 2);
    QCOMPARE(spin("baseDestinationSpin")->value(), 10);
    QCOMPARE(spin("rangeMinSpin")->value(), 0);
    QCOMPARE(spin("rangeMaxSpin")->value(), 255);
    QCOMPARE(spin("rangeMinSpin")->minimum(), 0);
    // The minimum may go up to one less than the maximum, 255 - 1 = 254, which keeps the range
    // from closing up.
    QCOMPARE(spin("rangeMinSpin")->maximum(), 254);
    QCOMPARE(spin("rangeMaxSpin")->minimum(), 0);
    QCOMPARE(spin("rangeMaxSpin")->maximum(), 65535);

    // At base 2 with a maximum of 255 the digit reversal is offered, while the byte swap is not,
    // since it needs values above one byte.
    QVERIFY(group("binaryGroup")->isEnabled());
    QVERIFY(!control<QCheckBox>("binInverseCheck")->isChecked());
    QVERIFY(!group("multibyteGroup")->isEnabled());
    QVERIFY(control<QRadioButton>("littleEndianRadio")->isChecked());

    const QSize buttonSize = control<QPushButton>("saveAsButton")->size();
    QCOMPARE(control<QPushButton>("deleteButton")->size(), buttonSize);
    QCOMPARE(control<QPushButton>("closeButton")->size(), buttonSize);
    // Equal minimum, maximum and current sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->size());
    QCOMPARE(dialog->maximumSize(), dialog->size());

    // Opening the dialog writes nothing of its own into the settings.
    QCOMPARE(PresetConfDlg::getBaseSource(), 2);
    QCOMPARE(PresetConfDlg::getBaseDestination(), 10);
    QCOMPARE(PresetConfDlg::getRangeMin(), 0);
    QCOMPARE(PresetConfDlg::getRangeMax(), 255);
}

void TestPresetDialog::afterWidePreset_data()
{
    QTest::addColumn<bool>("endianBig");
    QTest::newRow("little-endian") << false;
    QTest::newRow("big-endian") << true;
}

// Loads a preset with a maximum over 255 and checks that the dialog takes it over unmoved: the
// byte swap group is on, the digit reversal group is off, and the loaded byte order is selected.
void TestPresetDialog::afterWidePreset()
{
    QFETCH(bool, endianBig);
    // The arguments of record() are source base, destination base, minimum, maximum, digit
    // reversal and byte swap. The range up to 300 matters here, since a maximum of 255 would leave
    // the byte order group disabled.
    useSettings(*root, record(16, 10, 0, 300, false, endianBig), QStringLiteral("Wide"));
    openDialog();

    QCOMPARE(dialog->windowTitle(), QStringLiteral("Preset \"Wide\"[*]"));
    QVERIFY(!dialog->isWindowModified());
    QCOMPARE(spin("baseSourceSpin")->value(), 16);
    QCOMPARE(spin("baseDestinationSpin")->value(), 10);
    QCOMPARE(spin("rangeMinSpin")->value(), 0);
    QCOMPARE(spin("rangeMaxSpin")->value(), 300);
    QCOMPARE(spin("rangeMinSpin")->maximum(), 299);
    QVERIFY(!group("binaryGroup")->isEnabled());
    QVERIFY(!control<QCheckBox>("binInverseCheck")->isChecked());
    QVERIFY(group("multibyteGroup")->isEnabled());
    // Both buttons are checked, so that a state with neither or both of them selected fails as
    // well.
    QCOMPARE(control<QRadioButton>("bigEndianRadio")->isChecked(), endianBig);
    QCOMPARE(control<QRadioButton>("littleEndianRadio")->isChecked(), !endianBig);
    QCOMPARE(PresetConfDlg::getEndianBig(), endianBig);
}

void TestPresetDialog::basesKeptApart_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("typed");
    // Chooses how the edit ends: true for Return, false for moving the focus to another box. Both
    // must apply the same rule.
    QTest::addColumn<bool>("withReturn");
    QTest::addColumn<int>("newSource");
    QTest::addColumn<int>("newDestination");

    // The base that was typed stands and the other one gives way by one: with 2 and 10, a source
    // of 10 pushes the destination on to 11.
    QTest::newRow("source onto 10, Return") << 2 << 10 << "baseSourceSpin"
                                            << "10" << true << 10 << 11;
    QTest::newRow("source onto 10, focus") << 2 << 10 << "baseSourceSpin"
                                           << "10" << false << 10 << 11;
    // 36 is the largest base, so the other box cannot go up to 37 and steps down to 35 instead.
    QTest::newRow("source onto 36") << 2 << 36 << "baseSourceSpin"
                                    << "36" << true << 36 << 35;
    QTest::newRow("destination onto 10, Return") << 10 << 2 << "baseDestinationSpin"
                                                 << "10" << true << 11 << 10;
    QTest::newRow("destination onto 10, focus") << 10 << 2 << "baseDestinationSpin"
                                                << "10" << false << 11 << 10;
    QTest::newRow("destination onto 36") << 36 << 10 << "baseDestinationSpin"
                                         << "36" << false << 35 << 36;
    // The counterpart: 16 and 10 already differ, so the destination must not move.
    QTest::newRow("different bases stay") << 2 << 10 << "baseSourceSpin"
                                          << "16" << true << 16 << 10;
}

void TestPresetDialog::basesKeptApart()
{
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(QString, edited);
    QFETCH(QString, typed);
    QFETCH(bool, withReturn);
    QFETCH(int, newSource);
    QFETCH(int, newDestination);

    useSettings(*root, record(source, destination, 0, 255));
    openDialog();
    // qPrintable() points into a temporary that lives until the end of this statement, which is
    // long enough for the lookup. The pointer must not be stored for later use.
    QSpinBox *box = spin(qPrintable(edited));
    box->setFocus(Qt::OtherFocusReason);
    typeInto(box, typed);
    if (withReturn)
        pressReturn(box);
    else
        moveFocusAway(box, spin("rangeMaxSpin"));

    // The boxes and the settings in force are compared separately, because a base that is pushed
    // away has to change in both places.
    QCOMPARE(spin("baseSourceSpin")->value(), newSource);
    QCOMPARE(spin("baseDestinationSpin")->value(), newDestination);
    QCOMPARE(PresetConfDlg::getBaseSource(), newSource);
    QCOMPARE(PresetConfDlg::getBaseDestination(), newDestination);
    QVERIFY(dialog->isWindowModified());
}

void TestPresetDialog::steppingAppliesTheRules_data()
{
    QTest::addColumn<QString>("step");
    // How far one step moves the value. Page Up in a spin box makes ten single steps at once, so
    // the base goes from 2 straight to 12 without stopping on the destination's 10.
    QTest::addColumn<int>("stride");
    QTest::newRow("arrow") << "Up" << 1;
    QTest::newRow("Page Up") << "PageUp" << 10;
    QTest::newRow("wheel") << "wheel" << 1;
}

// Each step of a base applies the rules at once, as a finished edit does:
// the option that no longer applies goes, and the other base moves away.
void TestPresetDialog::steppingAppliesTheRules()
{
    QFETCH(QString, step);
    QFETCH(int, stride);
    // Makes one upward step in the way the row names. Any name other than Up and PageUp means the
    // wheel.
    const auto stepUp = [&step](QSpinBox *box) {
        if (step == QLatin1String("Up")) {
            QTest::keyClick(box, Qt::Key_Up);
        } else if (step == QLatin1String("PageUp")) {
            QTest::keyClick(box, Qt::Key_PageUp);
        } else {
            const QPointF inside(box->rect().center());
            // One notch of the wheel, turned upwards: the angle delta is positive and exactly one
            // step's worth, and the pixel delta is left empty. A smaller angle would be less than
            // a full step and might not change the value.
            QWheelEvent wheel(inside, box->mapToGlobal(inside), QPoint(), QPoint(0, QWheelEvent::DefaultDeltasPerStep),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        }
    };

    // Digit reversal is loaded switched on, so that there is an option for the first step away
    // from base 2 to remove.
    useSettings(*root, record(2, 10, 0, 255, true));
    openDialog();
    QSpinBox *sourceSpin = spin("baseSourceSpin");
    sourceSpin->setFocus(Qt::OtherFocusReason);
    QVERIFY(control<QCheckBox>("binInverseCheck")->isChecked());

    stepUp(sourceSpin);
    const int source = 2 + stride;
    QCOMPARE(PresetConfDlg::getBaseSource(), source);
    QVERIFY(!group("binaryGroup")->isEnabled());
    QVERIFY(!control<QCheckBox>("binInverseCheck")->isChecked());
    QVERIFY(!PresetConfDlg::getBinInverse());
    QVERIFY(dialog->isWindowModified());

    // A step onto the other base pushes it on.
    QSpinBox *destinationSpin = spin("baseDestinationSpin");
    // Puts the destination exactly one stride ahead, so that the next step lands on it. With the
    // arrow the source goes from 3 to 4 and the destination from 4 to 5; with Page Up they go from
    // 12 to 22 and from 22 to 23.
    destinationSpin->setValue(source + stride);
    stepUp(sourceSpin);
    QCOMPARE(PresetConfDlg::getBaseSource(), source + stride);
    QCOMPARE(PresetConfDlg::getBaseDestination(), source + stride + 1);
    QCOMPARE(destinationSpin->value(), source + stride + 1);
}

// A typed base counts once its edit is finished: the digits on the way to it
// apply no rule.
void TestPresetDialog::typingWaitsForFinishedEdit()
{
    useSettings(*root, record(2, 10, 0, 255, true));
    openDialog();
    QSpinBox *source = spin("baseSourceSpin");
    source->setFocus(Qt::OtherFocusReason);
    source->selectAll();
    QTest::keyClicks(source, QStringLiteral("8"));
    // The box already shows 8, yet the setting is still 2 and the options of base 2 are untouched.
    QCOMPARE(PresetConfDlg::getBaseSource(), 2);
    QVERIFY(group("binaryGroup")->isEnabled());
    QVERIFY(control<QCheckBox>("binInverseCheck")->isChecked());

    // The finished edit brings the value and its consequences together: base 8 is stored, and the
    // digit reversal that belongs to base 2 is cleared and disabled.
    pressReturn(source);
    QCOMPARE(PresetConfDlg::getBaseSource(), 8);
    QVERIFY(!group("binaryGroup")->isEnabled());
    QVERIFY(!control<QCheckBox>("binInverseCheck")->isChecked());
    QVERIFY(!PresetConfDlg::getBinInverse());
}

// Takes the maximum across the one-byte limit and back. Each crossing clears the option that no
// longer applies, and coming back enables its group again without restoring the choice.
void TestPresetDialog::raisingAndLoweringMaximum()
{
    useSettings(*root, record(2, 10, 0, 255, true));
    openDialog();
    QVERIFY(!dialog->isWindowModified());
    QSpinBox *max = spin("rangeMaxSpin");
    max->setFocus(Qt::OtherFocusReason);

    typeInto(max, QStringLiteral("300"));
    pressReturn(max);
    QCOMPARE(PresetConfDlg::getRangeMax(), 300);
    QVERIFY(!group("binaryGroup")->isEnabled());
    QVERIFY(!control<QCheckBox>("binInverseCheck")->isChecked());
    QVERIFY(!PresetConfDlg::getBinInverse());
    QVERIFY(group("multibyteGroup")->isEnabled());
    QVERIFY(dialog->isWindowModified());

    // This click works only because the maximum of 300 has just enabled the group; a click on a
    // disabled button does nothing.
    control<QRadioButton>("bigEndianRadio")->click();
    QVERIFY(PresetConfDlg::getEndianBig());

    typeInto(max, QStringLiteral("255"));
    pressReturn(max);
    QCOMPARE(PresetConfDlg::getRangeMax(), 255);
    // Back at 255 the group is enabled again, but the reversal that was on at the start stays off:
    // crossing to 300 cleared it for good.
    QVERIFY(group("binaryGroup")->isEnabled());
    QVERIFY(!control<QCheckBox>("binInverseCheck")->isChecked());
    QVERIFY(!PresetConfDlg::getBinInverse());
    QVERIFY(!group("multibyteGroup")->isEnabled());
    // The byte swap chosen at 300 is dropped in the same way, in the button as well as in the
    // setting, since 255 fits in one byte.
    QVERIFY(control<QRadioButton>("littleEndianRadio")->isChecked());
    QVERIFY(!PresetConfDlg::getEndianBig());
}

void TestPresetDialog::maximumDownToMinimum_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("newMax");
    QTest::addColumn<int>("newMin");

    // When the maximum reaches or passes the minimum, the minimum follows to one below it: a
    // maximum of 100 over a minimum of 100 gives 99, and a maximum of 50 gives 49.
    QTest::newRow("onto the minimum") << 100 << 100 << 99;
    QTest::newRow("below the minimum") << 100 << 50 << 49;
    // The nearest case that moves nothing: with a maximum of 101, the minimum of 100 is already
    // one below.
    QTest::newRow("just above the minimum") << 100 << 101 << 100;
    QTest::newRow("top of a narrow range") << 254 << 254 << 253;
}

void TestPresetDialog::maximumDownToMinimum()
{
    QFETCH(int, min);
    QFETCH(int, newMax);
    QFETCH(int, newMin);

    useSettings(*root, record(2, 10, min, 255));
    openDialog();
    // setValue() reports the new value at once, with no edit to finish, so the rule has run by the
    // time the next line reads the settings.
    spin("rangeMaxSpin")->setValue(newMax);

    QCOMPARE(PresetConfDlg::getRangeMax(), newMax);
    QCOMPARE(PresetConfDlg::getRangeMin(), newMin);
    QCOMPARE(spin("rangeMinSpin")->value(), newMin);
    QCOMPARE(spin("rangeMinSpin")->maximum(), newMax - 1);
}

void TestPresetDialog::typingMaximumOverMinimum()
{
    useSettings(*root, record(2, 10, 100, 255));
    openDialog();
    // The spy sees changes that the end state would hide, such as a minimum that is pulled down
    // and then put back.
    QSignalSpy minimums(spin("rangeMinSpin"), &QSpinBox::valueChanged);
    QSpinBox *max = spin("rangeMaxSpin");
    max->setFocus(Qt::OtherFocusReason);

    typeInto(max, QStringLiteral("300"));
    QCOMPARE(PresetConfDlg::getRangeMax(), 255);
    pressReturn(max);

    // The digits on the way, 3 and 30, would have pulled the minimum down to 2.
    QCOMPARE(minimums.count(), 0);
    // 300 lies above the minimum of 100, so the minimum stays where it is and only its upper limit
    // moves, to 299.
    QCOMPARE(PresetConfDlg::getRangeMax(), 300);
    QCOMPARE(PresetConfDlg::getRangeMin(), 100);
    QCOMPARE(spin("rangeMinSpin")->value(), 100);
    QCOMPARE(spin("rangeMinSpin")->maximum(), 299);
}

void TestPresetDialog::typedMaximumFinished_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<int>("newMax");

    QTest::newRow("Return") << "65535"
                            << "return" << 65535;
    QTest::newRow("Tab") << "65535"
                         << "tab" << 65535;
    QTest::newRow("focus elsewhere") << "65535"
                                     << "focus" << 65535;
    // The arrow has to take over the typed text before it steps: 65534 becomes 65535. Had it
    // stepped from the last finished value of 300, the result would be 301.
    QTest::newRow("arrow up") << "65534"
                              << "up" << 65535;
    QTest::newRow("Close") << "65535"
                           << "close" << 65535;
}

// Typing 65535 passes through 6, 65, 655 and 6553: a narrow range on the
// way, which would switch the byte swap off for good.
void TestPresetDialog::typedMaximumFinished()
{
    QFETCH(QString, typed);
    QFETCH(QString, finish);
    QFETCH(int, newMax);

    // Starts wide with the byte swap on, because the swap is what a short-lived narrow maximum
    // would destroy.
    useSettings(*root, record(16, 10, 0, 300, false, true), QStringLiteral("Wide"));
    openDialog();
    QVERIFY(control<QRadioButton>("bigEndianRadio")->isChecked());
    QSpinBox *max = spin("rangeMaxSpin");
    QSignalSpy maximums(max, &QSpinBox::valueChanged);
    max->setFocus(Qt::OtherFocusReason);
    typeInto(max, typed);
    // Typing alone must not emit a value change. The spy is set up before the first digit, so it
    // would count any digit that got through.
    QCOMPARE(maximums.count(), 0);
    QCOMPARE(PresetConfDlg::getRangeMax(), 300);
    QVERIFY(!dialog->isWindowModified());

    // Ends the edit in the way the row names. The last branch closes the dialog with the edit
    // still open, so closing has to finish it.
    if (finish == QLatin1String("return"))
        pressReturn(max);
    else if (finish == QLatin1String("tab"))
        QTest::keyClick(max, Qt::Key_Tab);
    else if (finish == QLatin1String("focus"))
        moveFocusAway(max, spin("baseSourceSpin"));
    else if (finish == QLatin1String("up"))
        QTest::keyClick(max, Qt::Key_Up);
    else
        dialog->close();

    // One change in total, for the arrow as well: the typed 65534 must not be reported on its own
    // before the step to 65535.
    QCOMPARE(maximums.count(), 1);
    QCOMPARE(PresetConfDlg::getRangeMax(), newMax);
    // The swap is still on, which shows that no narrow maximum was applied on the way from 300 to
    // 65535.
    QVERIFY(PresetConfDlg::getEndianBig());
    QVERIFY(control<QRadioButton>("bigEndianRadio")->isChecked());
    QVERIFY(group("multibyteGroup")->isEnabled());
    QCOMPARE(spin("rangeMinSpin")->maximum(), newMax - 1);
}

// A typed base is a setting once its edit is finished, and only then do the
// rules look at it.
void TestPresetDialog::typedBaseFinished()
{
    // The edit to 16 has to pass through 1, which is below the smallest base of 2. Neither that
    // digit nor the complete text may touch the setting before Return.
    useSettings(*root, record(2, 10, 0, 255, true));
    openDialog();
    QSpinBox *source = spin("baseSourceSpin");
    source->setFocus(Qt::OtherFocusReason);
    typeInto(source, QStringLiteral("16"));
    QCOMPARE(PresetConfDlg::getBaseSource(), 2);
    QVERIFY(PresetConfDlg::getBinInverse());
    QVERIFY(!dialog->isWindowModified());

    pressReturn(source);
    QCOMPARE(PresetConfDlg::getBaseSource(), 16);
    QVERIFY(!group("binaryGroup")->isEnabled());
    QVERIFY(!PresetConfDlg::getBinInverse());
    QVERIFY(dialog->isWindowModified());
}

void TestPresetDialog::maximumZero_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    // Here the minimum of 5 has to come down as well. In the other row it is 0 already and just
    // its upper limit changes.
    QTest::newRow("typed over 255") << 5 << 255;
    QTest::newRow("typed over 1") << 0 << 1;
}

// A maximum of 0 is the exception to the rule that the minimum stays one below: there is nothing
// under 0, so both bounds become 0 and the minimum box is held to the single value 0.
void TestPresetDialog::maximumZero()
{
    QFETCH(int, min);
    QFETCH(int, max);

    useSettings(*root, record(2, 10, min, max));
    openDialog();
    QSpinBox *minBox = spin("rangeMinSpin");
    // Records every value the minimum box reports, so that a passing -1, which is what 0 - 1 would
    // give, is caught even if 0 is restored right after.
    QSignalSpy minimums(minBox, &QSpinBox::valueChanged);
    QSpinBox *maxBox = spin("rangeMaxSpin");
    maxBox->setFocus(Qt::OtherFocusReason);

    typeInto(maxBox, QStringLiteral("0"));
    pressReturn(maxBox);

    QCOMPARE(PresetConfDlg::getRangeMax(), 0);
    QCOMPARE(PresetConfDlg::getRangeMin(), 0);
    QCOMPARE(minBox->value(), 0);
    QCOMPARE(minBox->text(), QStringLiteral("0"));
    QCOMPARE(minBox->minimum(), 0);
    QCOMPARE(minBox->maximum(), 0);
    for (const QList<QVariant> &change : minimums)
        QVERIFY(change.at(0).toInt() >= 0);

    // Going up again must free the minimum box: a maximum of 10 lets it reach 9, while its value
    // stays 0.
    typeInto(maxBox, QStringLiteral("10"));
    pressReturn(maxBox);
    QCOMPARE(PresetConfDlg::getRangeMin(), 0);
    QCOMPARE(minBox->minimum(), 0);
    QCOMPARE(minBox->maximum(), 9);
}

// The range 0 to 0 can also come from a preset. The dialog shows it as it is, and since nothing
// had to move, the marker stays off.
void TestPresetDialog::openedAtMaximumZero()
{
    useSettings(*root, record(2, 10, 0, 0));
    openDialog();
    QCOMPARE(spin("rangeMaxSpin")->value(), 0);
    QCOMPARE(spin("rangeMinSpin")->value(), 0);
    QCOMPARE(spin("rangeMinSpin")->minimum(), 0);
    QCOMPARE(spin("rangeMinSpin")->maximum(), 0);
    QCOMPARE(PresetConfDlg::getRangeMin(), 0);
    QVERIFY(!dialog->isWindowModified());
}

void TestPresetDialog::deleteFromWideRange()
{
    // Both bounds lie above the default maximum of 255, so the defaults cannot be put in place
    // without crossing the old minimum of 280. The bounds must still end at exactly 0 and 255.
    useSettings(*root, record(2, 10, 280, 300), QStringLiteral("Wide"));
    openDialog();
    // Delete has to announce the changed list once, not once for each setting that it resets.
    QSignalSpy updates(dialog.get(), &PresetConfDlg::updateList);
    QCOMPARE(spin("rangeMinSpin")->value(), 280);

    control<QPushButton>("deleteButton")->click();

    QCOMPARE(PresetConfDlg::getRangeMin(), 0);
    QCOMPARE(PresetConfDlg::getRangeMax(), 255);
    QCOMPARE(spin("rangeMinSpin")->value(), 0);
    QCOMPARE(spin("rangeMaxSpin")->value(), 255);
    QCOMPARE(spin("rangeMinSpin")->maximum(), 254);
    QCOMPARE(PresetConfDlg::getName(), QStringLiteral("Noname"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Preset \"Noname\"[*]"));
    QVERIFY(!dialog->isWindowModified());
    QCOMPARE(updates.count(), 1);
    // Reads the file itself, to show that the preset is gone from disk and not just from the
    // dialog.
    QVERIFY(!ConfigRoot::readFile(root->presetFile()).contains("Wide"));
}

// Delete starts here from base 16, where digit reversal is disabled. Going back to base 2 must run
// the enabling rules too, or the group would stay off beside a base that allows it.
void TestPresetDialog::deleteAppliesEnableRules()
{
    useSettings(*root, record(16, 10, 0, 255));
    openDialog();
    QVERIFY(!group("binaryGroup")->isEnabled());

    control<QPushButton>("deleteButton")->click();

    QCOMPARE(spin("baseSourceSpin")->value(), 2);
    QCOMPARE(spin("baseDestinationSpin")->value(), 10);
    QVERIFY(group("binaryGroup")->isEnabled());
    QVERIFY(control<QCheckBox>("binInverseCheck")->isEnabled());
    QVERIFY(!group("multibyteGroup")->isEnabled());
    QVERIFY(control<QRadioButton>("littleEndianRadio")->isChecked());
}

void TestPresetDialog::closingKeepsEdits_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << "close";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window close button") << "window";
}

void TestPresetDialog::closingKeepsEdits()
{
    QFETCH(QString, how);
    // This test needs the main window, since its labels have to show the edits once the dialog has
    // closed.
    newWindow(Window::Hidden);
    QCOMPARE(label("basesLabel"), QStringLiteral("Bases (source/destination): <b>2 / 10</b>"));

    // The function given here runs while the dialog is open and must close it. The dialog belongs
    // to the window and not to the member, so its controls are looked up through the pointer
    // passed in.
    inPresetDialog([this, how](PresetConfDlg *shown) {
        QSpinBox *source = control<QSpinBox>(shown, "baseSourceSpin");
        source->setFocus(Qt::OtherFocusReason);
        typeInto(source, QStringLiteral("16"));
        pressReturn(source);
        // No Return follows this edit, unlike the one before it: whichever way the dialog is
        // closed, the close has to finish it, or the maximum would stay 255.
        typeInto(control<QSpinBox>(shown, "rangeMaxSpin"), QStringLiteral("300"));
        if (how == QLatin1String("close"))
            control<QPushButton>(shown, "closeButton")->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            shown->close();
    });

    QCOMPARE(PresetConfDlg::getBaseSource(), 16);
    QCOMPARE(PresetConfDlg::getBaseDestination(), 10);
    QCOMPARE(PresetConfDlg::getRangeMin(), 0);
    QCOMPARE(PresetConfDlg::getRangeMax(), 300);
    QCOMPARE(label("basesLabel"), QStringLiteral("Bases (source/destination): <b>16 / 10</b>"));
    QCOMPARE(label("rangeLabel"), QStringLiteral("Numbers range (min/max): <b>0 / 300</b>"));
    QCOMPARE(label("endianLabel"), QStringLiteral("Endianness: <b>little-endian</b>"));
}

// In a dialog, Return can also press a button. This test checks that Return in a spin box ends the
// edit and does nothing more: no name prompt appears and the dialog stays open.
void TestPresetDialog::returnOnlyFinishesEdit()
{
    // Created before the dialog opens, so that a prompt raised by mistake is recorded in its
    // questions, where the test can find it.
    MessageBox::Script user;
    inPresetDialog([this, &user](PresetConfDlg *shown) {
        QSpinBox *source = control<QSpinBox>(shown, "baseSourceSpin");
        source->setFocus(Qt::OtherFocusReason);
        typeInto(source, QStringLiteral("10"));
        pressReturn(source);
        QCOMPARE(control<QSpinBox>(shown, "baseDestinationSpin")->value(), 11);

        // Return in the other boxes as well, with nothing typed: there is no edit to finish, and
        // still no button may react.
        for (const char *name : { "baseDestinationSpin", "rangeMinSpin", "rangeMaxSpin" }) {
            QSpinBox *box = control<QSpinBox>(shown, name);
            box->setFocus(Qt::OtherFocusReason);
            pressReturn(box);
        }
        QVERIFY(user.questions.isEmpty());
        // The dialog is still the active modal window, so none of the four Returns closed it.
        // Escape then ends it, which lets inPresetDialog() come back.
        QCOMPARE(QApplication::activeModalWidget(), shown);
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    QCOMPARE(PresetConfDlg::getBaseSource(), 10);
    QCOMPARE(PresetConfDlg::getBaseDestination(), 11);
}

void TestPresetDialog::openingMovesSettingShowsMarker_data()
{
    QTest::addColumn<DrillSettings>("loaded");
    QTest::addColumn<DrillSettings>("shown");
    QTest::addColumn<bool>("marked");
    // The minimum has to be below the maximum, so 100 to 100 is shown as 99 to 100. It is the
    // minimum that moves, as it is when the maximum is edited.
    QTest::newRow("minimum equal to the maximum") << record(2, 10, 100, 100) << record(2, 10, 99, 100) << true;
    QTest::newRow("narrow range at its top") << record(16, 10, 255, 255) << record(16, 10, 254, 255) << true;
    QTest::newRow("nothing to move") << record(16, 10, 99, 100) << record(16, 10, 99, 100) << false;
    // Equal bounds at 0 are allowed, because the minimum has nowhere lower to go; nothing moves
    // and no marker appears.
    QTest::newRow("a range of zeros") << record(2, 10, 0, 0) << record(2, 10, 0, 0) << false;
}

// A hand-written preset that the controls cannot show as it is: the dialog
// moves it and says so with the marker, and the window shows the moved range.
void TestPresetDialog::openingMovesSettingShowsMarker()
{
    QFETCH(DrillSettings, loaded);
    QFETCH(DrillSettings, shown);
    QFETCH(bool, marked);
    // The preset is written before the window is built, so that the window finds it and offers it
    // as the first action of its preset group.
    ConfigRoot::writeFile(root->presetFile(), presetSection(QStringLiteral("Edited"), loaded));
    newWindow(Window::Hidden);
    widget<QActionGroup>("presetGroup")->actions().value(0)->trigger();
    // Loading takes the range exactly as written, even 100 to 100. Only opening the dialog moves
    // it, which the check after the dialog confirms.
    QCOMPARE(PresetConfDlg::getRangeMin(), loaded.rangeMin);

    inPresetDialog([&](PresetConfDlg *opened) {
        QCOMPARE(opened->isWindowModified(), marked);
        QCOMPARE(control<QSpinBox>(opened, "rangeMinSpin")->value(), shown.rangeMin);
        QCOMPARE(control<QSpinBox>(opened, "rangeMaxSpin")->value(), shown.rangeMax);
        control<QPushButton>(opened, "closeButton")->click();
    });
    QCOMPARE(PresetConfDlg::getRangeMin(), shown.rangeMin);
    QCOMPARE(label("rangeLabel"),
        QStringLiteral("Numbers range (min/max): <b>%1 / %2</b>").arg(shown.rangeMin).arg(shown.rangeMax));
}

// The marker of the title says that the settings differ from the preset as
// it was loaded or saved, in this dialog and in every one opened later,
// until the settings are the preset's again, or loading, Save As or Delete
// makes them a preset's.
void TestPresetDialog::markerOutlivesDialog()
{
    ConfigRoot::writeFile(root->presetFile(), presetSection(QStringLiteral("Wide"), record(16, 10, 0, 300)));
    PresetConfDlg::onLoad(QStringLiteral("Wide"));
    // Opens a fresh dialog and compares its marker with the state kept in SettingsInForce. That
    // object outlives the dialogs, which is how a new one knows about changes made in an earlier
    // one.
    const auto reopened = [this](bool marked) {
        dialog->hide();
        openDialog();
        QCOMPARE(dialog->isWindowModified(), marked);
        QCOMPARE(SettingsInForce::instance()->isModified(), marked);
    };
    openDialog();
    QVERIFY(!dialog->isWindowModified());
    spin("baseDestinationSpin")->setValue(8);
    QVERIFY(dialog->isWindowModified());
    reopened(true);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Preset \"Wide\"[*]"));
    // The settings as the preset has them, by whatever way.
    spin("baseDestinationSpin")->setValue(10);
    // The marker is the result of a comparison with the preset, not a record that something was
    // touched: taking the destination from 10 to 8 and back to 10 clears it.
    QVERIFY(!dialog->isWindowModified());
    reopened(false);
    // The signed form counts the same way.
    formCombo()->setCurrentIndex(int(SignedForm::TwosComplement));
    QVERIFY(dialog->isWindowModified());
    formCombo()->setCurrentIndex(int(SignedForm::Unsigned));
    QVERIFY(!dialog->isWindowModified());
    reopened(false);

    spin("baseDestinationSpin")->setValue(8);
    {
        // Lives just for this block and answers the name prompt of Save As with Octal. The later
        // steps expect no prompt.
        MessageBox::Script user;
        user.answer(QStringLiteral("Octal"));
        control<QPushButton>("saveAsButton")->click();
        QVERIFY(user.warnings.isEmpty());
    }
    // The destination of 8 that differed from Wide is now what Octal contains, so the same
    // settings count as unchanged.
    QVERIFY(!dialog->isWindowModified());
    reopened(false);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Preset \"Octal\"[*]"));

    spin("rangeMaxSpin")->setValue(200);
    reopened(true);
    // Delete puts the defaults in force. They count as a starting point of their own, so the
    // maximum of 200 set just before leaves no marker behind.
    control<QPushButton>("deleteButton")->click();
    QVERIFY(!dialog->isWindowModified());
    reopened(false);

    spin("baseSourceSpin")->setValue(3);
    reopened(true);
    dialog->hide();
    // Loads with no dialog on screen: the state has to be cleared by the load itself, and the next
    // dialog merely shows it.
    QVERIFY(PresetConfDlg::onLoad(QStringLiteral("Wide")));
    QVERIFY(!SettingsInForce::instance()->isModified());
    reopened(false);
}

void TestPresetDialog::busyWhileTheStoreWorks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("writable");
    QTest::newRow("Save As") << "saveAsButton" << true;
    QTest::newRow("Save As, the file cannot be written") << "saveAsButton" << false;
    QTest::newRow("Delete") << "deleteButton" << true;
}

// Save As and Delete may wait seconds for another program's lock: the busy
// cursor shows while the store works, and goes with its work, whatever came of it.
void TestPresetDialog::busyWhileTheStoreWorks()
{
    QFETCH(QString, button);
    QFETCH(bool, writable);
    useSettings(*root, record(16, 10, 0, 300), QStringLiteral("Wide"));
    // Makes every write fail by putting a file where a folder is needed. Unlike removed write
    // permissions, this also stops a process that runs as root.
    if (!writable) {
        QVERIFY(QDir(root->path()).removeRecursively());
        // A plain file where the preset file's folder must be.
        ConfigRoot::writeFile(QDir(root->path()).filePath(QStringLiteral("digitrain")), "not a folder");
    }
    // Gets one entry for each presetsChanged signal: the shape of the busy cursor at that moment,
    // or -1 if none was set. The signal is used as a look inside the store's work.
    QList<int> shapes;
    // Context object of the connection. The store is a shared instance that goes on after the
    // test, so the connection has to end with this function. Being declared after shapes, the
    // listener is destroyed first, and the lambda can never write to a list that is gone.
    const QObject listener;
    connect(PresetStore::instance(), &PresetStore::presetsChanged, &listener, [&shapes] {
        const QCursor *cursor = QApplication::overrideCursor();
        shapes << (cursor ? int(cursor->shape()) : -1);
    });
    openDialog();
    MessageBox::Script user;
    user.answer(QStringLiteral("Kept"));
    QVERIFY(!QApplication::overrideCursor());
    control<QPushButton>(qPrintable(button))->click();

    // A successful run reports one change, under the wait cursor. A failed one reports no change
    // and gives one warning instead.
    QCOMPARE(shapes, writable ? QList<int> { int(Qt::WaitCursor) } : QList<int>());
    QCOMPARE(user.warnings.size(), writable ? 0 : 1);
    // The cursor must be gone after a failure too; an override cursor left behind would cover the
    // whole application.
    QVERIFY(!QApplication::overrideCursor());
}

void TestPresetDialog::returnPressesFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("Save As, Return") << "saveAsButton" << int(Qt::Key_Return);
    QTest::newRow("Save As, Enter") << "saveAsButton" << int(Qt::Key_Enter);
    QTest::newRow("Delete, Return") << "deleteButton" << int(Qt::Key_Return);
    QTest::newRow("Delete, Enter") << "deleteButton" << int(Qt::Key_Enter);
    QTest::newRow("Close, Return") << "closeButton" << int(Qt::Key_Return);
    QTest::newRow("Close, Enter") << "closeButton" << int(Qt::Key_Enter);
}

// Return and Enter press the button that has the focus, as Space does.
void TestPresetDialog::returnPressesFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    useSettings(*root, record(16, 10, 0, 300), QStringLiteral("Wide"));
    // The name prompt is cancelled.
    MessageBox::Script user;
    // Noted inside the dialog, because afterwards it is closed in every row and the difference
    // could no longer be seen.
    bool stillOpen = false;
    inPresetDialog([&](PresetConfDlg *shown) {
        auto *pressed = control<QPushButton>(shown, qPrintable(button));
        pressed->setFocus(Qt::TabFocusReason);
        QVERIFY(pressed->hasFocus());
        // The Enter key of the number pad is a key of its own in Qt and arrives with the keypad
        // modifier, so it is sent that way here.
        QTest::keyClick(pressed, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Close has already hidden the dialog by now. After Save As and Delete it is still open,
        // and Escape has to end it, or inPresetDialog() would not return.
        stillOpen = shown->isVisible();
        if (stillOpen)
            QTest::keyClick(shown, Qt::Key_Escape);
    });
    // Save As is recognised by its prompt for a name, Close by the dialog being gone, and Delete
    // by the default base 2 and the name Noname.
    QCOMPARE(user.questions,
        button == QLatin1String("saveAsButton") ? QStringList { QStringLiteral("Preset name") } : QStringList());
    QCOMPARE(stillOpen, button != QLatin1String("closeButton"));
    // Delete puts the defaults back.
    QCOMPARE(PresetConfDlg::getBaseSource(), button == QLatin1String("deleteButton") ? 2 : 16);
    QCOMPARE(PresetConfDlg::getName(), button == QLatin1String("deleteButton") ? "Noname" : "Wide");
}

// The application quitting while the dialog is open destroys it while it is
// shown. The edit in progress is finished as on any close, while the dialog
// is still whole; under the undefined-behaviour checker a slot running on a
// half-destroyed dialog ends the test.
void TestPresetDialog::destroyedWhileShown()
{
    openDialog();
    QSpinBox *source = spin("baseSourceSpin");
    source->setFocus(Qt::OtherFocusReason);
    QVERIFY(source->hasFocus());
    typeInto(source, QStringLiteral("10"));
    QCOMPARE(PresetConfDlg::getBaseSource(), 2);

    // Destroyed without being hidden first, which is the opposite of what cleanup() does; that
    // difference is the point of this test.
    dialog.reset();

    // The open edit was finished on the way out with its rule applied: a source of 10 met the
    // destination of 10 and pushed it to 11.
    QCOMPARE(PresetConfDlg::getBaseSource(), 10);
    QCOMPARE(PresetConfDlg::getBaseDestination(), 11);
}

// An empty language stands for the English source texts, for which no catalog is loaded.
// signedFormExplained_data() uses the same table, so a row added here runs in both tests.
void TestPresetDialog::spinBoxNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("Czech") << QStringLiteral("cs");
    QTest::newRow("Russian") << QStringLiteral("ru");
}

// A screen reader tells the four boxes apart by their names, in the dialog's
// language, instead of hearing the title of their group for each.
void TestPresetDialog::spinBoxNames()
{
    QFETCH(QString, language);
    QTranslator catalog;
    if (!language.isEmpty()) {
        // The catalogs come from the resources built into the program, under names such as
        // digitrain_cs. A failed load stops the row instead of comparing English with English.
        QVERIFY(catalog.load(QStringLiteral("digitrain_") + language, QStringLiteral(":/trans")));
        QCoreApplication::installTranslator(&catalog);
    }
    openDialog();
    // The dialog took its texts while it was built, so the translator is not needed in the
    // application any longer. The catalog object can still be asked for the expected texts. In the
    // English row it was never installed, and removing it has no effect.
    QCoreApplication::removeTranslator(&catalog);

    const QList<QPair<const char *, const char *>> boxes { { "baseSourceSpin", "Source base" },
        { "baseDestinationSpin", "Destination base" }, { "rangeMinSpin", "Smallest value" },
        { "rangeMaxSpin", "Largest value" }, { "fractionBitsSpin", "Bits after the point" } };
    // A set keeps equal names once, so the comparison of sizes at the end fails if any two boxes
    // sound the same.
    QSet<QString> heard;
    for (const auto &[box, english] : boxes) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(spin(box));
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        const QString expected
            = language.isEmpty() ? QString::fromLatin1(english) : catalog.translate("PresetConfDlg", english);
        // The catalog returns an empty text for a string it does not have, so a missing
        // translation is reported here under its English name.
        QVERIFY2(!expected.isEmpty(), english);
        QCOMPARE(name, expected);
        QVERIFY(name != group("generalGroup")->title());
        heard.insert(name);
    }
    QCOMPARE(heard.size(), boxes.size());
}

void TestPresetDialog::optionsExplained_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("terms");

    QTest::newRow("digit reversal") << "binInverseCheck"
                                    << "Inverse byte order"
                                    << QStringList { "base 2", "least significant bit first", "01100000" };
    // The two last terms of this row and the next belong together: 01f4 is the plain 16-bit value,
    // and f401 is the same value with its two bytes exchanged.
    QTest::newRow("byte swap") << "bigEndianRadio"
                               << "Big-endian"
                               << QStringList { "two bytes", "16-bit value exchanged", "low byte first", "f401" };
    QTest::newRow("no byte swap") << "littleEndianRadio"
                                  << "Little-endian" << QStringList { "keep their order", "high byte first", "01f4" };
}

// The captions stay as they are; a tooltip, which a screen reader gives as
// the description, says what each option does, in the dialog's language.
void TestPresetDialog::optionsExplained()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QStringList, terms);

    openDialog();
    auto *option = control<QAbstractButton>(qPrintable(name));
    QCOMPARE(option->text(), caption);
    const QString tip = option->toolTip();
    QVERIFY(Qt::mightBeRichText(tip));
    // The tooltip is rich text, while a screen reader gets plain text. Without the tags, the same
    // string can be searched for the terms and compared with the accessible description.
    const QString said = QTextDocumentFragment::fromHtml(tip).toPlainText();
    for (const QString &term : terms)
        QVERIFY2(said.contains(term), qPrintable(said));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(option);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Description), said);
    QCOMPARE(accessible->text(QAccessible::Name), caption);
    dialog->hide();
    dialog.reset();

    // Builds the dialog anew for each language, since it takes its texts when it is constructed.
    // The catalog belongs to one turn of the loop and is removed before the checks.
    for (const QString &language : { QStringLiteral("cs"), QStringLiteral("ru") }) {
        QTranslator catalog;
        QVERIFY(catalog.load(QStringLiteral("digitrain_") + language, QStringLiteral(":/trans")));
        QCoreApplication::installTranslator(&catalog);
        openDialog();
        QCoreApplication::removeTranslator(&catalog);
        // Looks the translation up by the plain English text, so the entries of the catalog are
        // the tooltips without their markup. A change to the English wording therefore needs the
        // catalogs changed with it.
        const QString translated = catalog.translate("PresetConfDlg", said.toUtf8().constData());
        QVERIFY2(!translated.isEmpty(), qPrintable(language));
        QCOMPARE(QTextDocumentFragment::fromHtml(control<QAbstractButton>(qPrintable(name))->toolTip()).toPlainText(),
            translated);
        dialog->hide();
        dialog.reset();
    }
}

void TestPresetDialog::signedFormOffered_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("offered");
    QTest::newRow("2 to 10") << 2 << 10 << 255 << true;
    QTest::newRow("10 to 2") << 10 << 2 << 255 << true;
    QTest::newRow("10 to 16, wide") << 10 << 16 << 65535 << true;
    QTest::newRow("36 to 10, wide") << 36 << 10 << 1000 << true;
    // Neither base is 10, so no form is offered. The wide row after it shows that a larger range
    // does not change this.
    QTest::newRow("2 to 16") << 2 << 16 << 255 << false;
    QTest::newRow("16 to 8, wide") << 16 << 8 << 65535 << false;
}

// The group follows the bases only: one of them must be 10.
void TestPresetDialog::signedFormOffered()
{
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(int, max);
    QFETCH(bool, offered);
    useSettings(*root, record(source, destination, 0, max));
    openDialog();

    QCOMPARE(group("signedGroup")->title(), QStringLiteral("Signed numbers"));
    QCOMPARE(group("signedGroup")->isEnabled(), offered);
    // The index in the box is the number of the SignedForm value, as the casts in the other tests
    // rely on. The entries and the enumeration must stay in the same order.
    QCOMPARE(formCombo()->currentIndex(), 0);
    QCOMPARE(formCombo()->currentText(), QStringLiteral("Unsigned"));
    const QStringList captions { "Unsigned", "Two's complement", "One's complement", "Sign and magnitude" };
    QCOMPARE(formCombo()->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(formCombo()->itemText(i), captions[i]);
    QVERIFY(!dialog->isWindowModified());
    // The group comes after Multibyte.
    const QList<QGroupBox *> groups = dialog->findChildren<QGroupBox *>();
    // findChildren() follows the tree of child objects, so this compares the order in which the
    // groups stand there and not their places on the screen.
    QCOMPARE(groups.indexOf(group("signedGroup")), groups.indexOf(group("multibyteGroup")) + 1);
}

void TestPresetDialog::signedFormOffAsBasesChange_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("offered");
    QTest::newRow("source 2 to 16, destination 10 stays") << 2 << 10 << "baseSourceSpin"
                                                          << "16" << true;
    QTest::newRow("destination 10 to 8") << 2 << 10 << "baseDestinationSpin"
                                         << "8" << false;
    QTest::newRow("source 10 to 2") << 10 << 16 << "baseSourceSpin"
                                    << "2" << false;
    // A special case: typing 10 over a destination of 10 pushes the destination to 11. The source
    // is now the base of 10, so the form stays offered and keeps its value.
    QTest::newRow("source onto the destination's 10") << 2 << 10 << "baseSourceSpin"
                                                      << "10" << true;
}

// When neither base is 10 any more, the form goes back to unsigned through
// its change slot, with the marker, as the other groups' options do.
void TestPresetDialog::signedFormOffAsBasesChange()
{
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(QString, edited);
    QFETCH(QString, typed);
    QFETCH(bool, offered);
    // Starts from a form other than the default, so that falling back to unsigned can be told from
    // never having been set.
    useSettings(*root, withForm(record(source, destination), SignedForm::OnesComplement));
    openDialog();
    QVERIFY(group("signedGroup")->isEnabled());
    QCOMPARE(formCombo()->currentIndex(), int(SignedForm::OnesComplement));
    QVERIFY(!dialog->isWindowModified());

    QSpinBox *box = spin(qPrintable(edited));
    box->setFocus(Qt::OtherFocusReason);
    typeInto(box, typed);
    pressReturn(box);

    QCOMPARE(group("signedGroup")->isEnabled(), offered);
    const SignedForm expected = offered ? SignedForm::OnesComplement : SignedForm::Unsigned;
    QCOMPARE(formCombo()->currentIndex(), int(expected));
    QCOMPARE(PresetConfDlg::getSignedForm(), expected);
    QVERIFY(dialog->isWindowModified());
    if (offered)
        return;

    // A base of 10 again offers the group, but leaves the form unsigned.
    typeInto(box, QStringLiteral("10"));
    pressReturn(box);
    // The same box is set to 10 again, which fulfils the condition. The earlier choice is not
    // remembered, just as with digit reversal and the byte swap.
    QVERIFY(group("signedGroup")->isEnabled());
    QCOMPARE(formCombo()->currentIndex(), int(SignedForm::Unsigned));
    QCOMPARE(PresetConfDlg::getSignedForm(), SignedForm::Unsigned);
}

// Choosing a form puts it in force at once, and the window's summary shows it
// once the dialog has closed.
void TestPresetDialog::signedFormChosen()
{
    newWindow(Window::Hidden);
    // For unsigned numbers the summary has no text at all.
    QCOMPARE(label("signedLabel"), QString());
    inPresetDialog([this](PresetConfDlg *shown) {
        QVERIFY(!shown->isWindowModified());
        auto *combo = control<QComboBox>(shown, "signedFormCombo");
        combo->setCurrentIndex(int(SignedForm::SignAndMagnitude));
        QCOMPARE(PresetConfDlg::getSignedForm(), SignedForm::SignAndMagnitude);
        QVERIFY(shown->isWindowModified());
        // Stepping the maximum leaves the form alone.
        QSpinBox *max = control<QSpinBox>(shown, "rangeMaxSpin");
        max->setFocus(Qt::OtherFocusReason);
        typeInto(max, QStringLiteral("300"));
        pressReturn(max);
        QCOMPARE(PresetConfDlg::getSignedForm(), SignedForm::SignAndMagnitude);
        control<QPushButton>(shown, "closeButton")->click();
    });
    QCOMPARE(PresetConfDlg::getSignedForm(), SignedForm::SignAndMagnitude);
    // The width comes from the range: 300 does not fit in 8 bits, so the summary says 16.
    QCOMPARE(label("signedLabel"), QStringLiteral("Sign and magnitude, 16 bits"));
}

// A hand-made preset with a form but no base 10: the dialog shows it unsigned
// and says with the marker that the setting moved.
void TestPresetDialog::signedFormWithoutDecimalOpened()
{
    useSettings(*root, withForm(record(2, 16), SignedForm::TwosComplement));
    // Loading keeps the form even though neither 2 nor 16 is a base of 10. It is the dialog that
    // corrects it, as the checks after openDialog() show.
    QCOMPARE(PresetConfDlg::getSignedForm(), SignedForm::TwosComplement);
    openDialog();
    QVERIFY(!group("signedGroup")->isEnabled());
    QCOMPARE(formCombo()->currentIndex(), int(SignedForm::Unsigned));
    QCOMPARE(PresetConfDlg::getSignedForm(), SignedForm::Unsigned);
    QVERIFY(dialog->isWindowModified());
}

void TestPresetDialog::deleteResetsSignedForm()
{
    useSettings(*root, withForm(record(10, 16), SignedForm::TwosComplement), QStringLiteral("Signed"));
    openDialog();
    QCOMPARE(formCombo()->currentIndex(), int(SignedForm::TwosComplement));
    control<QPushButton>("deleteButton")->click();
    QCOMPARE(formCombo()->currentIndex(), int(SignedForm::Unsigned));
    QCOMPARE(PresetConfDlg::getSignedForm(), SignedForm::Unsigned);
    // Delete also puts the bases back to 2 and 10. One of them is 10, so the group stays enabled
    // and only the choice returns to unsigned.
    QVERIFY(group("signedGroup")->isEnabled());
    QVERIFY(!dialog->isWindowModified());
}

void TestPresetDialog::signedFormExplained_data()
{
    spinBoxNames_data();
}

// The box has a name of its own and a tooltip that says what the forms do;
// each form has one of its own, all in the dialog's language.
void TestPresetDialog::signedFormExplained()
{
    QFETCH(QString, language);
    QTranslator catalog;
    if (!language.isEmpty()) {
        QVERIFY(catalog.load(QStringLiteral("digitrain_") + language, QStringLiteral(":/trans")));
        QCoreApplication::installTranslator(&catalog);
    }
    openDialog();
    QCoreApplication::removeTranslator(&catalog);
    // Gives the expected text for either kind of row: the English string itself, or its entry in
    // the catalog, which still answers after it has been removed from the application.
    const auto inLanguage = [&](const char *english) {
        return language.isEmpty() ? QString::fromUtf8(english) : catalog.translate("PresetConfDlg", english);
    };

    QCOMPARE(formCombo()->accessibleName(), inLanguage("Signed form"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(formCombo());
    QVERIFY(accessible);
    // Its caption labels it, beside the title of its group.
    QStringList labels;
    // The box can have several labels, since the group's title counts as one too. They are
    // collected by name, and its own caption has to be among them.
    for (const auto &[label, relation] : accessible->relations(QAccessible::Label))
        labels.append(label->text(QAccessible::Name));
    QVERIFY2(labels.contains(inLanguage("Signed form:")), qPrintable(labels.join(QLatin1String(", "))));
    const QString tip = formCombo()->toolTip();
    QVERIFY(Qt::mightBeRichText(tip));
    const QString said = QTextDocumentFragment::fromHtml(tip).toPlainText();
    QCOMPARE(accessible->text(QAccessible::Description), said);
    QVERIFY2(said.contains(QLatin1String("16")) && said.contains(QLatin1String("255")), qPrintable(said));

    const char *const captions[] = { "Unsigned", "Two's complement", "One's complement", "Sign and magnitude" };
    // What the bits 11111011 mean in each form. Unsigned they are 251; as two's complement 251 -
    // 256 = -5; as one's complement the inverted bits 00000100 give -4; with a sign bit the
    // remaining 1111011 give -123. The texts use the typographic minus sign, which is why they are
    // read as UTF-8.
    const char *const examples[] = { "251", "−5", "−4", "−123" };
    QSet<QString> tips;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(formCombo()->itemText(i), inLanguage(captions[i]));
        const QString itemTip = formCombo()->itemData(i, Qt::ToolTipRole).toString();
        QVERIFY2(itemTip.contains(QLatin1String("11111011")) && itemTip.contains(QString::fromUtf8(examples[i])),
            qPrintable(itemTip));
        tips.insert(itemTip);
    }
    // Four different tooltips, so no form has been given the text of another.
    QCOMPARE(tips.size(), 4);
}

void TestPresetDialog::pointFormOffered_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("offered");
    QTest::newRow("2 to 10") << 2 << 10 << 255 << true;
    QTest::newRow("10 to 2") << 10 << 2 << 255 << true;
    QTest::newRow("16 to 10, wide") << 16 << 10 << 65535 << true;
    QTest::newRow("10 to 16") << 10 << 16 << 255 << true;
    // 8 and, in the next row, 36 are not bases of a bit pattern here, although the other side is
    // 10. The signed forms are offered for such pairs, which makes this the stricter of the two
    // rules.
    QTest::newRow("8 to 10") << 8 << 10 << 255 << false;
    QTest::newRow("10 to 36, wide") << 10 << 36 << 1000 << false;
    QTest::newRow("2 to 16") << 2 << 16 << 255 << false;
}

// The group follows the bases: one of them 10, the other the pattern's 2 or 16.
void TestPresetDialog::pointFormOffered()
{
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(int, max);
    QFETCH(bool, offered);
    useSettings(*root, record(source, destination, 0, max));
    openDialog();

    QCOMPARE(group("pointGroup")->title(), QStringLiteral("Numbers with a point"));
    QCOMPARE(group("pointGroup")->isEnabled(), offered);
    const QStringList captions { "None", "Fixed point", "Floating point" };
    QCOMPARE(pointCombo()->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(pointCombo()->itemText(i), captions[i]);
    QCOMPARE(pointCombo()->currentIndex(), int(PointForm::None));
    // The number of bits matters for fixed point alone. With no reading chosen the box is
    // disabled, yet it already holds its default of 4.
    QVERIFY(!spin("fractionBitsSpin")->isEnabled());
    QCOMPARE(spin("fractionBitsSpin")->value(), 4);
    QVERIFY(!dialog->isWindowModified());
    // The group comes after Signed numbers.
    const QList<QGroupBox *> groups = dialog->findChildren<QGroupBox *>();
    QCOMPARE(groups.indexOf(group("pointGroup")), groups.indexOf(group("signedGroup")) + 1);
}

void TestPresetDialog::pointFormOffAsBasesChange_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("offered");
    QTest::newRow("source 2 to 16, destination 10 stays") << 2 << 10 << "baseSourceSpin"
                                                          << "16" << true;
    QTest::newRow("source 2 to 8") << 2 << 10 << "baseSourceSpin"
                                   << "8" << false;
    QTest::newRow("destination 10 to 8") << 2 << 10 << "baseDestinationSpin"
                                         << "8" << false;
    // 2 and 16 both count as the pattern's side, so changing one for the other keeps the reading.
    QTest::newRow("destination 16 to 2") << 10 << 16 << "baseDestinationSpin"
                                         << "2" << true;
    QTest::newRow("source 10 to 2") << 10 << 16 << "baseSourceSpin"
                                    << "2" << false;
}

// Once no base 10 faces a 2 or a 16, the reading goes back to none through
// its change slot, with the marker.
void TestPresetDialog::pointFormOffAsBasesChange()
{
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(QString, edited);
    QFETCH(QString, typed);
    QFETCH(bool, offered);
    // The last argument is the number of bits after the point. 3 differs from the default of 4, so
    // the check below shows that it was really loaded.
    useSettings(*root, withPoint(record(source, destination), PointForm::FixedPoint, 3));
    openDialog();
    QVERIFY(group("pointGroup")->isEnabled());
    QCOMPARE(pointCombo()->currentIndex(), int(PointForm::FixedPoint));
    QVERIFY(spin("fractionBitsSpin")->isEnabled());
    QCOMPARE(spin("fractionBitsSpin")->value(), 3);
    QVERIFY(!dialog->isWindowModified());

    QSpinBox *box = spin(qPrintable(edited));
    box->setFocus(Qt::OtherFocusReason);
    typeInto(box, typed);
    pressReturn(box);

    QCOMPARE(group("pointGroup")->isEnabled(), offered);
    const PointForm expected = offered ? PointForm::FixedPoint : PointForm::None;
    QCOMPARE(pointCombo()->currentIndex(), int(expected));
    QCOMPARE(PresetConfDlg::getPointForm(), expected);
    QCOMPARE(spin("fractionBitsSpin")->isEnabled(), offered);
    QVERIFY(dialog->isWindowModified());
    if (offered)
        return;

    // The pattern's side again offers the group, but leaves the reading none.
    typeInto(box, QString::number(edited == QLatin1String("baseSourceSpin") ? source : destination));
    // Typing the original base again restores a valid pair. That enables the group, but the
    // reading that was dropped has to be chosen anew.
    pressReturn(box);
    QVERIFY(group("pointGroup")->isEnabled());
    QCOMPARE(PresetConfDlg::getPointForm(), PointForm::None);
    QVERIFY(!spin("fractionBitsSpin")->isEnabled());
}

// The bits after the point go up to the width less one, and are brought
// within it where the range narrows.
void TestPresetDialog::fractionBitsFollowTheWidth()
{
    openDialog();
    pointCombo()->setCurrentIndex(int(PointForm::FixedPoint));
    QCOMPARE(PresetConfDlg::getPointForm(), PointForm::FixedPoint);
    QVERIFY(dialog->isWindowModified());
    QSpinBox *bits = spin("fractionBitsSpin");
    QVERIFY(bits->isEnabled());
    QCOMPARE(bits->minimum(), 1);
    // The default maximum of 255 means a width of 8 bits, and one bit must stay before the point:
    // 8 - 1 = 7.
    QCOMPARE(bits->maximum(), 7);

    QSpinBox *max = spin("rangeMaxSpin");
    max->setFocus(Qt::OtherFocusReason);
    typeInto(max, QStringLiteral("1000"));
    pressReturn(max);
    // A maximum of 1000 needs the 16-bit width, so the limit rises to 15. The value of 4 is still
    // within it and is left alone.
    QCOMPARE(bits->maximum(), 15);
    QCOMPARE(bits->value(), 4);
    bits->setFocus(Qt::OtherFocusReason);
    typeInto(bits, QStringLiteral("12"));
    pressReturn(bits);
    QCOMPARE(PresetConfDlg::getFractionBits(), 12);

    max->setFocus(Qt::OtherFocusReason);
    typeInto(max, QStringLiteral("200"));
    pressReturn(max);
    // At 200 the width is 8 bits again and the limit 7, so the 12 is cut to 7 in the box and in
    // the setting. The fixed-point reading itself survives the change.
    QCOMPARE(bits->maximum(), 7);
    QCOMPARE(bits->value(), 7);
    QCOMPARE(PresetConfDlg::getFractionBits(), 7);
    QCOMPARE(PresetConfDlg::getPointForm(), PointForm::FixedPoint);
}

// Floating point has a sign bit of its own: the signed form waits, disabled,
// and comes back with fixed point, which reads the pattern in it.
void TestPresetDialog::floatingPointIdlesTheSignedForm()
{
    useSettings(*root, withForm(record(10, 2), SignedForm::TwosComplement));
    openDialog();
    QVERIFY(group("signedGroup")->isEnabled());

    pointCombo()->setCurrentIndex(int(PointForm::FloatingPoint));
    QVERIFY(!group("signedGroup")->isEnabled());
    QVERIFY(!spin("fractionBitsSpin")->isEnabled());
    QCOMPARE(PresetConfDlg::getPointForm(), PointForm::FloatingPoint);
    // Drill::signedForm() gives the form that takes effect, which is unsigned under floating
    // point. The user's choice is kept beside it, as its return with fixed point shows.
    QCOMPARE(Drill::signedForm(SettingsInForce::instance()->settings()), SignedForm::Unsigned);
    QVERIFY(dialog->isWindowModified());

    pointCombo()->setCurrentIndex(int(PointForm::FixedPoint));
    QVERIFY(group("signedGroup")->isEnabled());
    QCOMPARE(formCombo()->currentIndex(), int(SignedForm::TwosComplement));
    QCOMPARE(Drill::signedForm(SettingsInForce::instance()->settings()), SignedForm::TwosComplement);
    QVERIFY(spin("fractionBitsSpin")->isEnabled());

    pointCombo()->setCurrentIndex(int(PointForm::None));
    QVERIFY(group("signedGroup")->isEnabled());
    // Back at no reading everything equals the loaded settings, the signed form included. Had
    // floating point overwritten that form, the marker would still be on.
    QVERIFY(!dialog->isWindowModified());
}

// A hand-made preset with a reading where none applies: the dialog shows
// none and says with the marker that the setting moved.
void TestPresetDialog::pointFormWithoutPatternSideOpened()
{
    // 10 is there, but 8 is neither 2 nor 16, so no reading with a point applies to this pair.
    useSettings(*root, withPoint(record(8, 10), PointForm::FloatingPoint));
    QCOMPARE(PresetConfDlg::getPointForm(), PointForm::FloatingPoint);
    openDialog();
    QVERIFY(!group("pointGroup")->isEnabled());
    QCOMPARE(pointCombo()->currentIndex(), int(PointForm::None));
    QCOMPARE(PresetConfDlg::getPointForm(), PointForm::None);
    QVERIFY(dialog->isWindowModified());
}

void TestPresetDialog::deleteResetsPointForm()
{
    // 12 bits after the point are possible only because a maximum of 65535 gives a width of 16
    // bits. Delete narrows the range to 255, where the limit is 7, and must end at the default of
    // 4 and not at a 12 cut down to 7.
    useSettings(*root, withPoint(record(16, 10, 0, 65535), PointForm::FixedPoint, 12), QStringLiteral("Fixed"));
    openDialog();
    QCOMPARE(spin("fractionBitsSpin")->value(), 12);
    control<QPushButton>("deleteButton")->click();
    QCOMPARE(pointCombo()->currentIndex(), int(PointForm::None));
    QCOMPARE(spin("fractionBitsSpin")->value(), 4);
    QCOMPARE(spin("fractionBitsSpin")->maximum(), 7);
    QVERIFY(!spin("fractionBitsSpin")->isEnabled());
    QCOMPARE(PresetConfDlg::getPointForm(), PointForm::None);
    QCOMPARE(PresetConfDlg::getFractionBits(), 4);
    QVERIFY(!dialog->isWindowModified());
}

// Supplies the program's main function for this test class. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
GUI_TEST_MAIN(TestPresetDialog)
#include "tst_presetdialog.moc"
