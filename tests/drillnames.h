// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DRILLNAMES_H
#define DRILLNAMES_H

#include "drill.h"

#include <QMetaType>
#include <QtGlobal>

// The names that Qt Test prints for the marks and slips of a failed comparison.
namespace Drill {

// Turns a mark or a slip into text for a test's failure message, and declares both enums as
// metatypes, so that a QVariant or a test's data column can hold them. The two overloads stand in
// the enums' own namespace, where argument-dependent lookup from Qt Test's templates finds them.
inline char *toString(Mark mark)
{
    switch (mark) {
    case Mark::Ok:
        // Qt Test releases the text with delete[], so it gets a fresh qstrdup copy; a bare literal
        // would break there.
        return qstrdup("Ok");
    case Mark::No:
        return qstrdup("No");
    case Mark::Error:
        return qstrdup("Error");
    }
    return qstrdup("?");
}

inline char *toString(Slip slip)
{
    // Without a default case, compilers that warn about unhandled enumerators can point out a Slip
    // that has no name here.
    switch (slip) {
    case Slip::None:
        return qstrdup("None");
    case Slip::TaskCopied:
        return qstrdup("TaskCopied");
    case Slip::SourceBase:
        return qstrdup("SourceBase");
    case Slip::DigitsReversed:
        return qstrdup("DigitsReversed");
    case Slip::BytesExchanged:
        return qstrdup("BytesExchanged");
    case Slip::OneDigitWrong:
        return qstrdup("OneDigitWrong");
    case Slip::OutOfRange:
        return qstrdup("OutOfRange");
    case Slip::ReadAsUnsigned:
        return qstrdup("ReadAsUnsigned");
    case Slip::SignWrong:
        return qstrdup("SignWrong");
    case Slip::ReadAsTwosComplement:
        return qstrdup("ReadAsTwosComplement");
    case Slip::ReadAsOnesComplement:
        return qstrdup("ReadAsOnesComplement");
    case Slip::ReadAsSignAndMagnitude:
        return qstrdup("ReadAsSignAndMagnitude");
    case Slip::FractionAsInteger:
        return qstrdup("FractionAsInteger");
    case Slip::BiasLeftOut:
        return qstrdup("BiasLeftOut");
    case Slip::HiddenBitForgotten:
        return qstrdup("HiddenBitForgotten");
    }
    // Reached only by a value matching no case, such as a stray number cast to Slip.
    return qstrdup("?");
}

} // namespace Drill

// The macro specialises a template of the global namespace, so it has to follow the closing brace
// and name the enums in full.
Q_DECLARE_METATYPE(Drill::Mark)
Q_DECLARE_METATYPE(Drill::Slip)

#endif // DRILLNAMES_H
