// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BUSYCURSOR_H
#define BUSYCURSOR_H

// Shows the busy cursor over every window of the program while it lives, for
// work on the GUI thread that may wait for another program.
class BusyCursor
{
public:
    BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
    ~BusyCursor();
};

#endif // BUSYCURSOR_H
