// SPDX-License-Identifier: GPL-3.0-or-later
#include "drillpanel.h"

#include "correction.h"
#include "correctionplacement.h"
#include "markcolours.h"
#include "returnkeyfilter.h"
#include "settingssummary.h"
#include "windowtexts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <climits>

namespace {

// A correction shown for the focus stays until the focus leaves its row.
const int focusTipTime = INT_MAX;

// The width that a label without frame or indent asks for to show a plain
// text on one line: QLabel measures the text's bounding box within its
// margins, and adds them.
int oneLineWidth(const QLabel *label, const QString &text)
{
    label->ensurePolished();
    const QMargins contents = label->contentsMargins();
    const int margins = 2 * label->margin() + contents.left() + contents.right();
    const QRect box = label->fontMetrics().boundingRect(QRect(0, 0, 2000 - margins, 2000), Qt::AlignLeft, text);
    return box.width() + margins;
}

// Where a label's text stands on the screen: a mark's label can be wider
// than its text (row 0's is as wide as the column).
QRect textOnScreen(const QLabel *label)
{
    const QRect contents = label->contentsRect();
    return QRect(label->mapToGlobal(contents.topLeft()),
        QSize(label->fontMetrics().horizontalAdvance(label->text()), contents.height()));
}

QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

DrillPanel::DrillPanel(DrillSession *session, const QFont &windowFont, QWidget *parent)
    : QGroupBox(parent)
    , session(session)
{
    createRows(windowFont);
    createButtons();
    setLayout(testLayout);

    connect(session, &DrillSession::runningChanged, this, &DrillPanel::showRunning);
    connect(session, &DrillSession::dealt, this, &DrillPanel::showDealt);
    connect(session, &DrillSession::checked, this, &DrillPanel::showChecked);
    showRunning(session->isRunning());
}

// The grid hands its widgets to the panel in the order they are added,
// which makes Tab run down the answers and then to Start and Check.
void DrillPanel::createRows(const QFont &windowFont)
{
    QFont monospace = windowFont;
    monospace.setFamily(QStringLiteral("Monospace"));
    monospace.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);

    testLayout = new QGridLayout;
    for (int row = 0; row < Drill::taskCount; ++row) {
        auto *task = new QLabel;
        task->setObjectName(QStringLiteral("taskLabel%1").arg(row));
        task->setFont(monospace);
        // Row 0 is made as wide as the column; centring keeps it in line with the others.
        task->setAlignment(Qt::AlignCenter);
        auto *answer = new QLineEdit;
        answer->setObjectName(QStringLiteral("answerEdit%1").arg(row));
        answer->setFont(monospace);
        // Focus shows a row's correction, and Up and Down move between the rows.
        answer->installEventFilter(this);
        auto *result = new QLabel;
        result->setObjectName(QStringLiteral("resultLabel%1").arg(row));
        taskLabels.append(task);
        answerEdits.append(answer);
        resultLabels.append(result);
        testLayout->addWidget(task, row, 0, Qt::AlignCenter);
        testLayout->addWidget(answer, row, 1, Qt::AlignLeft);
        testLayout->addWidget(result, row, 2, Qt::AlignLeft);
    }

    resultCaptionLabel = new QLabel;
    resultCaptionLabel->setObjectName(QStringLiteral("resultCaptionLabel"));
    scoreLabel = new QLabel;
    scoreLabel->setObjectName(QStringLiteral("scoreLabel"));
    percentLabel = new QLabel;
    percentLabel->setObjectName(QStringLiteral("percentLabel"));
    testLayout->addWidget(resultCaptionLabel, 0, 3, Qt::AlignCenter);
    testLayout->addWidget(scoreLabel, 1, 3, Qt::AlignCenter);
    testLayout->addWidget(percentLabel, 2, 3, Qt::AlignCenter);
}

void DrillPanel::createButtons()
{
    startButton = new QPushButton;
    startButton->setObjectName(QStringLiteral("startButton"));
    connect(startButton, &QPushButton::clicked, session, &DrillSession::start);
    // After a round without a miss, Start says the score the first time it has the focus.
    startButton->installEventFilter(this);
    checkButton = new QPushButton;
    checkButton->setObjectName(QStringLiteral("checkButton"));
    connect(checkButton, &QPushButton::clicked, this, [this] {
        QStringList answers;
        for (const QLineEdit *answer : std::as_const(answerEdits))
            answers.append(answer->text());
        session->check(answers);
    });
    stopButton = new QPushButton;
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setFocusPolicy(Qt::NoFocus);
    connect(stopButton, &QPushButton::clicked, session, &DrillSession::stop);
    // Stop never takes the focus, so that Tab and Return stay among the
    // answers and Start and Check; Escape is the keyboard's way to it.
    stopAction = new QAction(this);
    stopAction->setObjectName(QStringLiteral("stopAction"));
    stopAction->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(stopAction);
    connect(stopAction, &QAction::triggered, stopButton, &QPushButton::click);

    // Return presses Start and Check as Space does (autoDefault would do it as
    // well but can change a button's size in some styles), and in an answer
    // moves on. A held key must not run through a whole drill.
    auto *returnKeys = new ReturnKeyFilter(
        ReturnKeyFilter::PlainKeyOnly | ReturnKeyFilter::HeldKeyIgnored,
        [this](QObject *watched) { return useReturnKey(watched); }, this);
    returnKeys->watch(startButton);
    returnKeys->watch(checkButton);
    for (QLineEdit *answer : std::as_const(answerEdits))
        returnKeys->watch(answer);

    testLayout->addWidget(startButton, 7, 3, Qt::AlignCenter);
    testLayout->addWidget(stopButton, 8, 3, Qt::AlignCenter);
    testLayout->addWidget(checkButton, 9, 3, Qt::AlignCenter);
}

void DrillPanel::retranslate()
{
    stopButton->setText(WindowTexts::tr("Stop"));
    checkButton->setText(WindowTexts::tr("Check"));
    resultCaptionLabel->setText(WindowTexts::tr("Result:"));
    startButton->setText(WindowTexts::tr("Start"));
    for (int row = 0; row < Drill::taskCount; ++row)
        answerEdits[row]->setAccessibleName(WindowTexts::tr("Answer %1").arg(row + 1));
    nameEmptyLabels();
    setTitle(WindowTexts::tr("Test"));

    checkButton->adjustSize();
    stopButton->setFixedWidth(checkButton->width());
    startButton->setFixedWidth(checkButton->width());
}

// The widths come from the texts' metrics: the widgets keep what they show,
// and the first answer its cursor, selection and undo history.
void DrillPanel::fitColumns(const DrillSettings &settings)
{
    const int fullScale = Drill::fullScaleValue(settings.rangeMax);
    const QString widestTask
        = QStringLiteral("%1").arg(QString::number(fullScale, 2), settings.baseSource, QLatin1Char('0'));
    const auto widen
        = [](QWidget *widget, int width) { widget->setMinimumWidth(std::max(widget->minimumWidth(), width)); };
    widen(taskLabels[0], oneLineWidth(taskLabels[0], widestTask));
    widen(resultLabels[0], oneLineWidth(resultLabels[0], WindowTexts::tr("not checking")));
    // An answer field asks for the room of seventeen x whatever it holds, in
    // its monospace font more than the sixteen binary digits of 65535.
    widen(answerEdits[0], answerEdits[0]->sizeHint().width());
}

void DrillPanel::focusStart()
{
    startButton->setFocus();
}

void DrillPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        colourMarks();
    QGroupBox::changeEvent(event);
}

bool DrillPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == startButton && event->type() == QEvent::FocusOut)
        forgetScore(startButton);
    const qsizetype row = answerEdits.indexOf(qobject_cast<QLineEdit *>(watched));
    if (row >= 0) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Qt hides every tooltip at each focus event, also at some that
            // follow this one; the correction shows once they are through.
            QMetaObject::invokeMethod(
                this,
                [this, edit = answerEdits[row], row] {
                    if (edit->hasFocus())
                        showCorrection(int(row));
                },
                Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            leaveRow(int(row));
            break;
        case QEvent::KeyPress:
            if (useArrowKey(int(row), static_cast<QKeyEvent *>(event)))
                return true;
            break;
        default:
            break;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

// Start goes first, so that the focus moves on to the first answer. At the
// end of a checked round the review takes the focus before Check is disabled,
// which would hand it on to the first answer instead.
void DrillPanel::showRunning(bool running)
{
    startButton->setEnabled(!running);
    if (!running && reviewStart) {
        reviewStart->setFocus(Qt::TabFocusReason);
        reviewStart = nullptr;
    }
    checkButton->setEnabled(running);
    stopButton->setEnabled(running);
}

void DrillPanel::showDealt(const QStringList &tasks, const DrillSettings &settings)
{
    scoreLabel->clear();
    percentLabel->clear();
    if (scoreCarrier)
        forgetScore(scoreCarrier);
    for (int row = 0; row < Drill::taskCount; ++row) {
        taskLabels[row]->setText(tasks[row]);
        clearMark(row);
        // Unlike clear(), a new text leaves no undo step back to the last run's answer.
        answerEdits[row]->setText(QString());
        answerEdits[row]->setAccessibleDescription(taskDescription(tasks[row], settings));
    }
    nameEmptyLabels();
    // However the round was started, by a click, a key, the menu or an
    // assistive tool's press of Start, it begins at the first answer.
    answerEdits[0]->setFocus(Qt::OtherFocusReason);
}

void DrillPanel::showChecked(const QList<DrillSession::CheckedRow> &rows, const DrillSettings &settings)
{
    for (int row = 0; row < Drill::taskCount; ++row)
        showMark(row, rows[row], settings);
    const int right = session->rightCount();
    scoreLabel->setText(WindowTexts::tr("%1 from %2").arg(right).arg(Drill::taskCount));
    percentLabel->setText(WindowTexts::tr("%1 %").arg(right * 100 / Drill::taskCount));
    nameEmptyLabels();
    beginReview(rows);
}

// The task, its bases, and each twist, signed form and reading with a point
// that changes how its numbers are written, a line each, in the words of the
// settings summary.
QString DrillPanel::taskDescription(const QString &task, const DrillSettings &settings) const
{
    const int source = settings.baseSource;
    const int destination = settings.baseDestination;
    QStringList lines { WindowTexts::tr("Task %1 in base %2, answer in base %3")
                            .arg(Drill::spokenDigits(task), QString::number(source), QString::number(destination)) };
    if (Drill::reversesDigits(source, settings) || Drill::reversesDigits(destination, settings))
        lines.append(WindowTexts::tr("Numbers in base 2 are written least significant digit first."));
    const bool sourceSwapped = Drill::swapsBytes(source, settings);
    const bool destinationSwapped = Drill::swapsBytes(destination, settings);
    if (sourceSwapped && destinationSwapped) {
        lines.append(
            WindowTexts::tr("Numbers in base %1 and base %2 are written with the two bytes of their 16-bit value "
                            "exchanged.")
                .arg(source)
                .arg(destination));
    } else if (sourceSwapped || destinationSwapped) {
        lines.append(
            WindowTexts::tr("Numbers in base %1 are written with the two bytes of their 16-bit value exchanged.")
                .arg(sourceSwapped ? source : destination));
    }
    // A reading with a point names its signed form itself.
    if (const QString reading = SettingsSummary::readingText(settings); !reading.isEmpty()) {
        lines.append(reading);
        return lines.join(QLatin1Char('\n'));
    }
    const int bits = Drill::patternBits(settings);
    switch (Drill::signedForm(settings)) {
    case SignedForm::Unsigned:
        break;
    case SignedForm::TwosComplement:
        lines.append(WindowTexts::tr("Two's complement, %1 bits").arg(bits));
        break;
    case SignedForm::OnesComplement:
        lines.append(WindowTexts::tr("One's complement, %1 bits").arg(bits));
        break;
    case SignedForm::SignAndMagnitude:
        lines.append(WindowTexts::tr("Sign and magnitude, %1 bits").arg(bits));
        break;
    }
    return lines.join(QLatin1Char('\n'));
}

// The mark of a checked row in its colour. A wrong row offers its correction,
// worked step by step, as a tooltip on its answer and its mark; the mark's
// description and the answer's say it with the digits one by one. A marked
// answer stays as it was marked until the next round.
void DrillPanel::showMark(int row, const DrillSession::CheckedRow &checked, const DrillSettings &settings)
{
    QLabel *result = resultLabels[row];
    QLineEdit *answer = answerEdits[row];
    switch (checked.mark) {
    case Drill::Mark::Ok:
        result->setText(WindowTexts::tr("Ok"));
        break;
    case Drill::Mark::No:
        result->setText(WindowTexts::tr("No"));
        break;
    case Drill::Mark::Error:
        result->setText(WindowTexts::tr("Error"));
        break;
    }
    QString toolTip;
    QString spoken;
    if (checked.value && checked.mark == Drill::Mark::Ok) {
        spoken = WindowTexts::tr("Right answer: %1")
                     .arg(Drill::spokenDigits(Drill::rightAnswer(*checked.value, settings)));
    } else if (checked.value) {
        const QList<Drill::Step> steps = Drill::workedSteps(*checked.value, settings);
        const Drill::Slip slip = Drill::slip(*checked.value, answer->text(), settings);
        toolTip = Correction::richText(steps, QFontInfo(taskLabels[row]->font()).family(), slip);
        spoken = Correction::spokenText(steps, slip);
    }
    result->setToolTip(toolTip);
    answer->setToolTip(toolTip);
    result->setAccessibleDescription(spoken);
    QStringList described { taskDescription(taskLabels[row]->text(), settings), result->text() };
    if (checked.mark != Drill::Mark::Ok)
        described.append(spoken);
    answer->setAccessibleDescription(described.join(QLatin1Char('\n')));
    answer->setReadOnly(true);
    colourMark(row, checked.mark);
}

void DrillPanel::clearMark(int row)
{
    QLabel *result = resultLabels[row];
    result->clear();
    result->setPalette(QPalette());
    result->setToolTip(QString());
    result->setAccessibleDescription(QString());
    answerEdits[row]->setToolTip(QString());
    answerEdits[row]->setReadOnly(false);
}

// Gives a mark the shade of its colour that reads well on the panel's
// background, in every colour group of the palette in force.
void DrillPanel::colourMark(int row, Drill::Mark mark)
{
    QPalette colours;
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        colours.setColor(
            group, QPalette::WindowText, MarkColours::markColour(mark, palette().color(group, QPalette::Window)));
    resultLabels[row]->setPalette(colours);
}

void DrillPanel::colourMarks()
{
    const QList<DrillSession::CheckedRow> rows = session->checkedRows();
    for (int row = 0; row < rows.size(); ++row)
        colourMark(row, rows[row].mark);
}

// An empty label would be heard by the title of the panel, "Test"; until it
// shows a text of its own, it has a name of its own.
void DrillPanel::nameEmptyLabels()
{
    const auto nameIfEmpty = [](QLabel *label, const QString &name) {
        label->setAccessibleName(label->text().isEmpty() ? name : QString());
    };
    for (int row = 0; row < Drill::taskCount; ++row) {
        nameIfEmpty(taskLabels[row], WindowTexts::tr("Task %1").arg(row + 1));
        nameIfEmpty(resultLabels[row], WindowTexts::tr("Mark %1").arg(row + 1));
    }
    nameIfEmpty(scoreLabel, WindowTexts::tr("Score"));
    nameIfEmpty(percentLabel, WindowTexts::tr("Score in per cent"));
}

// The focus goes to the first missed answer, or to Start when none was
// missed, and a screen reader hears the score there first. It moves once the
// round has ended (showRunning).
void DrillPanel::beginReview(const QList<DrillSession::CheckedRow> &rows)
{
    const auto missed = std::find_if_not(rows.cbegin(), rows.cend(), DrillSession::isRight);
    QWidget *target
        = missed == rows.cend() ? static_cast<QWidget *>(startButton) : answerEdits[int(missed - rows.cbegin())];
    const QString score = WindowTexts::tr("Result: %1, %2").arg(scoreLabel->text(), percentLabel->text());
    // Only a widget that takes the focus anew is read out, with the score.
    if (target->hasFocus())
        target->clearFocus();
    scoreCarrier = target;
    carrierDescription = target->accessibleDescription();
    target->setAccessibleDescription(
        carrierDescription.isEmpty() ? score : score + QLatin1Char('\n') + carrierDescription);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(target, score);
    QAccessible::updateAccessibility(&announcement);
#endif
    reviewStart = target;
}

// The score is said once, the first time the focus arrives after Check.
void DrillPanel::forgetScore(QWidget *widget)
{
    if (scoreCarrier != widget)
        return;
    scoreCarrier->setAccessibleDescription(carrierDescription);
    scoreCarrier = nullptr;
}

// During a run Return moves on to the next answer still empty and checks
// once none is; after the run, Return goes through the review. On Start or
// Check it presses the button. True when it was used.
bool DrillPanel::useReturnKey(QObject *watched)
{
    if (watched == startButton || watched == checkButton)
        return ReturnKeyFilter::clickButton(watched);
    const qsizetype row = answerEdits.indexOf(qobject_cast<QLineEdit *>(watched));
    if (row < 0)
        return false;
    if (!checkButton->isEnabled())
        reviewTarget(int(row))->setFocus(Qt::TabFocusReason);
    else if (const std::optional<int> empty = nextEmptyAnswer(int(row)))
        answerEdits[*empty]->setFocus(Qt::TabFocusReason);
    else
        checkButton->click();
    return true;
}

// Up and Down move between the answers, as Shift+Tab and Tab do.
bool DrillPanel::useArrowKey(int row, const QKeyEvent *key)
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int next = key->key() == Qt::Key_Up ? row - 1 : key->key() == Qt::Key_Down ? row + 1 : row;
    if (next == row || next < 0 || next >= answerEdits.size())
        return false;
    answerEdits[next]->setFocus(next < row ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

// The first answer without a digit after a row: below it, then from the
// top, the row itself last. Blanks alone are no answer.
std::optional<int> DrillPanel::nextEmptyAnswer(int row) const
{
    for (int step = 1; step <= Drill::taskCount; ++step) {
        const int next = (row + step) % Drill::taskCount;
        if (answerEdits[next]->text().trimmed().isEmpty())
            return next;
    }
    return std::nullopt;
}

// Where Return in an answer leads while no run is going on: down the rows the
// last Check missed, or down every row when it missed none, and then to Start.
// So no single key after a Check deals the next round.
QWidget *DrillPanel::reviewTarget(int row) const
{
    bool anyMissed = false;
    for (int other = 0; other < Drill::taskCount; ++other)
        anyMissed = anyMissed || session->isMissed(other);
    for (int next = row + 1; next < Drill::taskCount; ++next) {
        if (!anyMissed || session->isMissed(next))
            return answerEdits[next];
    }
    return startButton;
}

CorrectionPlacement DrillPanel::correctionPlacement(int row) const
{
    CorrectionPlacement room;
    room.row = onScreen(taskLabels[row]) | onScreen(answerEdits[row]) | textOnScreen(resultLabels[row]);
    room.keepClear.append(room.row);
    for (int other = 0; other < Drill::taskCount; ++other) {
        const QRect mark = textOnScreen(resultLabels[other]);
        room.marks |= mark;
        room.keepClear.append(mark);
        if (other != row && session->isMissed(other))
            room.keepClearIfPossible.append(onScreen(taskLabels[other]) | onScreen(answerEdits[other]));
    }
    for (const QLabel *score : { resultCaptionLabel, scoreLabel, percentLabel })
        room.keepClear.append(onScreen(score));
    room.window = window()->frameGeometry();
    if (const QScreen *screen = answerEdits[row]->screen())
        room.screen = screen->availableGeometry();
    return room;
}

// A missed row's correction while its answer has the focus, as the mouse
// shows it, where it leaves the row, the marks and the score in sight.
void DrillPanel::showCorrection(int row)
{
    if (!session->isMissed(row))
        return;
    const QRect mark = textOnScreen(resultLabels[row]);
    QToolTip::showText(mark.topRight(), resultLabels[row]->toolTip(), answerEdits[row], QRect(), focusTipTime);

    // Qt places a tip for a mouse pointer; this one is placed anew.
    QWidget *tip = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip && widget->isVisible())
            tip = widget;
    }
    if (!tip || !answerEdits[row]->screen())
        return;
    // move() places the frame, which some platforms draw around a tip as well.
    tip->move(correctionPlacement(row).placed(tip->frameGeometry().size()).topLeft());
}

void DrillPanel::leaveRow(int row)
{
    if (session->isMissed(row))
        QToolTip::hideText();
    forgetScore(answerEdits[row]);
}
