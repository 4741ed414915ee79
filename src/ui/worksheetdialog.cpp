// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheetdialog.h"

#include "messagebox.h"
#include "questionfile.h"
#include "settingsinforce.h"
#include "worksheetpdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Where the last worksheet of this run went, for the next one.
QString &lastDirectory()
{
    // Empty until the first save that succeeds, then shared by every dialog of the run. The
    // reference lets the save methods assign to it.
    static QString directory;
    return directory;
}

// The label goes with its control for the keyboard and, as its name, for a
// screen reader, which would otherwise say a list's current entry instead.
void label(QLabel *caption, QWidget *control)
{
    // The buddy makes the caption's "&" shortcut move the focus to the control.
    caption->setBuddy(control);
    // Works on a copy, so the caption keeps its shortcut: "Number of &tasks:" gives the name
    // "Number of tasks".
    QString name = caption->text().remove(QLatin1Char('&')).trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    control->setAccessibleName(name);
}

} // namespace

// Settings and preset name are copied and the pointer is not kept, so a later change of the
// settings in force does not reach an open dialog, and its summary, title and sheets agree.
WorksheetDialog::WorksheetDialog(const SettingsInForce *settingsInForce, const QLocale &locale, QWidget *parent)
    : QDialog(parent)
    , settings(settingsInForce->settings())
    , presetName(settingsInForce->presetName())
{
    setObjectName(QStringLiteral("worksheetDialog"));
    // The controls take this locale when the layout adopts them, and the notes write their numbers
    // in it.
    setLocale(locale);
    setWindowTitle(tr("Worksheet"));

    // The create methods make their widgets without a parent; the layout on this dialog adopts
    // them below.
    summaryLabel = createSummary();
    QFormLayout *form = createForm();
    // This also makes classLabel, so it has to run before that label is added to the layout.
    QHBoxLayout *classLayout = createClassControls();

    openCheck = new QCheckBox(tr("&Open in the PDF viewer after saving, to print it"));
    openCheck->setObjectName(QStringLiteral("openCheck"));
    openCheck->setChecked(true);

    noteLabel = new QLabel;
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setWordWrap(true);
    // Lets the user copy the path out of the note.
    noteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summaryLabel);
    layout->addLayout(form);
    layout->addLayout(classLayout);
    layout->addWidget(classLabel);
    layout->addWidget(openCheck);
    layout->addWidget(noteLabel);
    layout->addStretch(1);
    layout->addLayout(createButtons());

    // Tab order can only be set between widgets of one window, so this waits until the layouts
    // have given all of them to the dialog.
    setTabOrders();
    tasksSpin->setFocus();

    // Room for the longest title of a preset name without scrolling it.
    titleEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
}

// Settings and preset name are enough for settingsText(); the sheet's other fields keep their
// defaults. The text is made once, since neither copy changes while the dialog lives.
QLabel *WorksheetDialog::createSummary()
{
    Worksheet sheet;
    sheet.settings = settings;
    sheet.presetName = presetName;
    // One arg() call with both texts fills both places at once, so a "%2" inside a preset name is
    // not taken for a place to fill.
    auto *summary = new QLabel(tr("Tasks from the settings in force, %1: %2.").arg(presetName, sheet.settingsText()));
    summary->setObjectName(QStringLiteral("summaryLabel"));
    summary->setWordWrap(true);
    return summary;
}

// The two create calls have to come before the rows that use their widgets. A row built from a
// ready label gets no buddy from the form, which is why label() sets it.
QFormLayout *WorksheetDialog::createForm()
{
    createDealControls();
    auto *seedLayout = new QHBoxLayout;
    seedLayout->addWidget(seedSpin, 1);
    seedLayout->addWidget(newSeedButton);
    createSheetControls();

    auto *form = new QFormLayout;
    form->addRow(tasksLabel, tasksSpin);
    form->addRow(seedLabel, seedLayout);
    form->addRow(titleLabel, titleEdit);
    form->addRow(keyLabel, keyCombo);
    form->addRow(paperLabel, paperCombo);
    return form;
}

// How many tasks, and the seed that deals them.
void WorksheetDialog::createDealControls()
{
    tasksLabel = new QLabel(tr("Number of &tasks:"));
    tasksLabel->setObjectName(QStringLiteral("tasksLabel"));
    tasksSpin = new QSpinBox;
    tasksSpin->setObjectName(QStringLiteral("tasksSpin"));
    // The range comes before the value, because setValue() cuts a value to the range in force.
    tasksSpin->setRange(Worksheet::minTasks, Worksheet::maxTasks);
    tasksSpin->setValue(Worksheet::defaultTasks);
    label(tasksLabel, tasksSpin);

    seedLabel = new QLabel(tr("S&eed:"));
    seedLabel->setObjectName(QStringLiteral("seedLabel"));
    seedSpin = new QSpinBox;
    seedSpin->setObjectName(QStringLiteral("seedSpin"));
    // A new spin box goes from 0 to 99 and would cut a larger seed to 99, so the range is set
    // first. The largest seed is 0x7FFFFFFF, which just fits an int.
    seedSpin->setRange(0, int(Worksheet::maxSeed));
    // The seed is read off the sheet and typed in again: no group separators.
    seedSpin->setGroupSeparatorShown(false);
    seedSpin->setValue(int(Worksheet::newSeed()));
    label(seedLabel, seedSpin);
    newSeedButton = new QPushButton(tr("&New Seed"));
    newSeedButton->setObjectName(QStringLiteral("newSeedButton"));
    // A push button in a dialog otherwise becomes the default while it has the focus and takes the
    // Enter key; this way Enter stays with Save PDF. The other buttons here do the same.
    newSeedButton->setAutoDefault(false);
    connect(newSeedButton, &QPushButton::clicked, this, &WorksheetDialog::onNewSeed);
}

// The title, the key and the paper.
void WorksheetDialog::createSheetControls()
{
    titleLabel = new QLabel(tr("T&itle:"));
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleEdit = new QLineEdit(Worksheet::defaultTitle(presetName, settings));
    titleEdit->setObjectName(QStringLiteral("titleEdit"));
    // Once the field is emptied it still shows the default title as a hint, but worksheet() then
    // passes on an empty title.
    titleEdit->setPlaceholderText(titleEdit->text());
    label(titleLabel, titleEdit);

    keyLabel = new QLabel(tr("&Key:"));
    keyLabel->setObjectName(QStringLiteral("keyLabel"));
    keyCombo = new QComboBox;
    keyCombo->setObjectName(QStringLiteral("keyCombo"));
    // Each entry carries its enum value as data, and worksheet() reads that and not the index, so
    // entries can be reordered without changing what they mean.
    keyCombo->addItem(tr("None"), int(Worksheet::Key::None));
    keyCombo->addItem(tr("Right answers"), int(Worksheet::Key::Answers));
    keyCombo->addItem(tr("Right answers with worked steps"), int(Worksheet::Key::Steps));
    keyCombo->setCurrentIndex(keyCombo->findData(int(Worksheet::Key::Answers)));
    label(keyLabel, keyCombo);

    paperLabel = new QLabel(tr("&Paper:"));
    paperLabel->setObjectName(QStringLiteral("paperLabel"));
    paperCombo = new QComboBox;
    paperCombo->setObjectName(QStringLiteral("paperCombo"));
    paperCombo->addItem(tr("A4"), int(Worksheet::Paper::A4));
    paperCombo->addItem(tr("Letter"), int(Worksheet::Paper::Letter));
    // Found by value, for the same reason as the key above.
    paperCombo->setCurrentIndex(paperCombo->findData(int(Worksheet::defaultPaper())));
    label(paperLabel, paperCombo);
}

// A sheet for every pupil of a class list, or one sheet.
QHBoxLayout *WorksheetDialog::createClassControls()
{
    classButton = new QPushButton(tr("C&lass List..."));
    classButton->setObjectName(QStringLiteral("classButton"));
    classButton->setAutoDefault(false);
    connect(classButton, &QPushButton::clicked, this, &WorksheetDialog::onClassList);
    withoutClassButton = new QPushButton(tr("&Without Class"));
    withoutClassButton->setObjectName(QStringLiteral("withoutClassButton"));
    withoutClassButton->setAutoDefault(false);
    connect(withoutClassButton, &QPushButton::clicked, this, &WorksheetDialog::onWithoutClass);
    classLabel = new QLabel;
    classLabel->setObjectName(QStringLiteral("classLabel"));
    classLabel->setWordWrap(true);
    classLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Needs both withoutClassButton and classLabel, so it runs after they are made. No file is
    // read yet, so it disables the button and tells of one sheet.
    showClass();
    auto *classLayout = new QHBoxLayout;
    classLayout->addWidget(classButton);
    classLayout->addWidget(withoutClassButton);
    classLayout->addStretch(1);
    return classLayout;
}

QHBoxLayout *WorksheetDialog::createButtons()
{
    saveQuestionsButton = new QPushButton(tr("Save &Questions..."));
    saveQuestionsButton->setObjectName(QStringLiteral("saveQuestionsButton"));
    saveQuestionsButton->setAutoDefault(false);
    connect(saveQuestionsButton, &QPushButton::clicked, this, &WorksheetDialog::onSaveQuestions);
    saveButton = new QPushButton(tr("&Save PDF..."));
    saveButton->setObjectName(QStringLiteral("saveButton"));
    // Enter in the title or a spin box therefore starts a save.
    saveButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &WorksheetDialog::onSave);
    closeButton = new QPushButton(tr("Close"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);
    // Only this button closes the dialog from the row; a save leaves it open, so that the same
    // tasks can go to a PDF and then to a question file.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->addStretch(1);
    buttonLayout->addWidget(saveQuestionsButton);
    buttonLayout->addWidget(saveButton);
    buttonLayout->addWidget(closeButton);
    return buttonLayout;
}

// Each call puts its second widget right after its first, so the calls form one chain from top to
// bottom. A new control has to be linked to both the one before and the one after it.
void WorksheetDialog::setTabOrders()
{
    setTabOrder(tasksSpin, seedSpin);
    setTabOrder(seedSpin, newSeedButton);
    setTabOrder(newSeedButton, titleEdit);
    setTabOrder(titleEdit, keyCombo);
    setTabOrder(keyCombo, paperCombo);
    setTabOrder(paperCombo, classButton);
    setTabOrder(classButton, withoutClassButton);
    setTabOrder(withoutClassButton, openCheck);
    setTabOrder(openCheck, saveQuestionsButton);
    setTabOrder(saveQuestionsButton, saveButton);
    setTabOrder(saveButton, closeButton);
}

// Builds a fresh sheet on each call: settings and preset name from the copies made at opening, the
// rest from the controls. Both kinds of save go through here, so they describe the same tasks.
Worksheet WorksheetDialog::worksheet() const
{
    Worksheet sheet;
    sheet.settings = settings;
    sheet.presetName = presetName;
    sheet.title = titleEdit->text();
    sheet.taskCount = tasksSpin->value();
    // The spin box starts at 0, so the cast never meets a negative number.
    sheet.seed = quint32(seedSpin->value());
    sheet.key = Worksheet::Key(keyCombo->currentData().toInt());
    sheet.paper = Worksheet::Paper(paperCombo->currentData().toInt());
    return sheet;
}

void WorksheetDialog::onNewSeed()
{
    seedSpin->setValue(int(Worksheet::newSeed()));
}

// The list was read with seed 0, so each seed is worked out again here from the seed now in the
// dialog and the pupil's line. A new seed thus takes effect without reading the file again.
QList<ClassList::Pupil> WorksheetDialog::pupils() const
{
    // A copy; the list as read stays unchanged. Without a class it is empty, which saveTo() takes
    // as one sheet for everyone.
    QList<ClassList::Pupil> dealt = classList.pupils;
    for (ClassList::Pupil &pupil : dealt)
        pupil.seed = ClassList::pupilSeed(quint32(seedSpin->value()), pupil.line);
    return dealt;
}

// In the folder of the last file saved, else in the user's documents.
QString WorksheetDialog::startFile(const QString &name) const
{
    // The remembered folder may be gone since the last save, so it is tested each time. An empty
    // name gives the folder itself, as onClassList() wants.
    QString directory = lastDirectory();
    if (directory.isEmpty() || !QFileInfo(directory).isDir())
        directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(directory).filePath(name);
}

void WorksheetDialog::onSave()
{
    // The suffix stands outside the translated word, so a translation cannot change it.
    const QString start = startFile(tr("worksheet") + QStringLiteral(".pdf"));
    const QString file = MessageBox::getSaveFileName(this, tr("Save Worksheet"), start, tr("PDF files (*.pdf)"));
    // An empty name means that the user cancelled; nothing is saved and the note stays.
    if (!file.isEmpty())
        saveTo(file);
}

void WorksheetDialog::onSaveQuestions()
{
    const QString start = startFile(tr("questions") + QStringLiteral(".gift"));
    const QString file = MessageBox::getSaveFileName(
        this, tr("Save Questions"), start, tr("GIFT files for Moodle (*.gift *.txt);;Moodle XML files (*.xml)"));
    if (!file.isEmpty())
        saveQuestionsTo(file);
}

void WorksheetDialog::onClassList()
{
    // Choosing again starts beside the list in use. The folder of a list is not remembered for
    // saving.
    const QString start = classFile.isEmpty() ? startFile(QString()) : QFileInfo(classFile).absolutePath();
    const QString file
        = MessageBox::getOpenFileName(this, tr("Class List"), start, tr("Class lists (*.csv *.txt);;All files (*)"));
    if (!file.isEmpty())
        readClassList(file);
}

// List and file name are cleared together: showClass() goes by the name, pupils() by the list, and
// the two must agree on whether there is a class.
void WorksheetDialog::onWithoutClass()
{
    classList = ClassList();
    classFile.clear();
    showClass();
}

bool WorksheetDialog::readClassList(const QString &file)
{
    // Seed 0 only fills the field; pupils() replaces it before a sheet is dealt.
    const ClassList read = ClassList::read(file, 0);
    if (!read.usable()) {
        // A failed read also drops a list that was in use before. This call writes its own text to
        // the label, so the reason has to be set after it.
        onWithoutClass();
        classLabel->setText(tr("The class list %1 cannot be used: %2. One sheet is saved for everyone.")
                                .arg(QDir::toNativeSeparators(file), read.error));
        return false;
    }
    // Both members are set before showClass(), which reads them.
    classList = read;
    classFile = file;
    showClass();
    return true;
}

// How many pupils the list names, and which of its lines name none.
void WorksheetDialog::showClass()
{
    withoutClassButton->setEnabled(!classFile.isEmpty());
    if (classFile.isEmpty()) {
        classLabel->setText(tr("No class list: one sheet for everyone."));
        return;
    }
    const QLocale language = locale();
    QString text = tr("Pupils in %1: %2, a sheet each, and a CSV file of their marks beside the PDF.")
                       .arg(QDir::toNativeSeparators(classFile), language.toString(classList.pupils.size()));
    if (!classList.problems.isEmpty()) {
        QStringList lines;
        for (const ClassList::Problem &problem : std::as_const(classList.problems))
            lines.append(tr("line %1: %2").arg(language.toString(problem.line), problem.reason));
        text += QLatin1Char(' ') + tr("Not read, and so without a sheet: %1.").arg(lines.join(QStringLiteral("; ")));
    }
    classLabel->setText(text);
}

// Returns true only when everything asked for is written. A viewer that does not start only adds
// to the note.
bool WorksheetDialog::saveTo(const QString &file)
{
    const QList<ClassList::Pupil> dealt = pupils();
    // Asked before anything is written, as afterwards the class list would already be lost.
    if (!dealt.isEmpty() && ClassList::writtenOver(classFile, file)) {
        // Each failure clears the note, so that the success of an earlier save does not stand
        // beside the warning.
        noteLabel->clear();
        MessageBox::warning(this, tr("Save Worksheet"),
            tr("The sheets or their marks would be written over the class list %1. Nothing has been written; "
               "save the PDF under another name.")
                .arg(QDir::toNativeSeparators(classFile)));
        return false;
    }
    const WorksheetPdf::Saved saved
        = dealt.isEmpty() ? WorksheetPdf::save(worksheet(), file) : WorksheetPdf::saveClass(worksheet(), dealt, file);
    const QString shown = QDir::toNativeSeparators(file);
    // Tested before written: here the sheets are saved and only the marks failed, so the message
    // further down, that nothing has been changed, would be untrue.
    if (!saved.marksUnwritten.isEmpty()) {
        noteLabel->clear();
        MessageBox::warning(this, tr("Save Worksheet"),
            tr("The sheets are saved to %1, but their marks could not be written to %2: %3.")
                .arg(shown, QDir::toNativeSeparators(saved.marksUnwritten), saved.reason));
        return false;
    }
    if (!saved.written) {
        noteLabel->clear();
        MessageBox::warning(this, tr("Save Worksheet"),
            tr("The worksheet could not be written to %1: %2. Nothing has been changed there.")
                .arg(shown, saved.reason));
        return false;
    }
    // Reached only after a full success, so a folder that refused the file is not offered next
    // time.
    lastDirectory() = QFileInfo(file).absolutePath();
    const QLocale language = locale();
    // Without key pages the note leaves the key out instead of telling of 0 pages.
    QString note = saved.pages.key > 0
        ? tr("Saved to %1. Pages: %2 of tasks, %3 of the key.")
              .arg(shown, language.toString(saved.pages.sheet), language.toString(saved.pages.key))
        : tr("Saved to %1. Pages of tasks: %2.").arg(shown, language.toString(saved.pages.sheet));
    if (!dealt.isEmpty())
        note += QLatin1Char(' ') + tr("The marks are in %1.").arg(QDir::toNativeSeparators(ClassList::marksFile(file)));
    // The box is tested first, so nothing is opened when it is off. The path is made absolute
    // because a file URL needs a full path, and fromLocalFile() keeps characters such as "#" as
    // part of the name.
    if (openCheck->isChecked() && !QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath())))
        note += QLatin1Char(' ') + tr("No PDF viewer could be started; open the file to print it.");
    noteLabel->setText(note);
    return true;
}

// Takes the tasks of worksheet() under the dialog's own seed; a class list plays no part here.
bool WorksheetDialog::saveQuestionsTo(const QString &file)
{
    const QuestionFile::Saved saved = QuestionFile::save(worksheet(), file);
    const QString shown = QDir::toNativeSeparators(file);
    if (!saved.written) {
        noteLabel->clear();
        MessageBox::warning(this, tr("Save Questions"),
            tr("The questions could not be written to %1: %2. Nothing has been changed there.")
                .arg(shown, saved.reason));
        return false;
    }
    // The same folder as for the PDF, so either kind of save sets where the next one starts.
    lastDirectory() = QFileInfo(file).absolutePath();
    // The count comes from the save and not from the spin box, since a question bank bounds the
    // number of tasks by limits of its own.
    noteLabel->setText(tr("Saved %1 questions to %2, for Moodle's question bank import.")
                           .arg(locale().toString(saved.questions), shown));
    return true;
}
