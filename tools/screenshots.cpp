// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the window in the language of the locale it runs under, answers one
// drill (right, wrong and not at all), checks it and saves a picture of it.
#include "mainwindow.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE.png\n", argv[0]);
        return 2;
    }
    const QString pictureFile = QString::fromLocal8Bit(argv[1]);
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/ico/icon.png"))));
    MainWindow window;
    window.show();

    int status = 1;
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
            app.quit();
        });
    });
    app.exec();
    return status;
}
