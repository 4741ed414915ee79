// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointcorrection.h"

namespace {

// Writes out, one step a line, how a bit pattern with a point becomes its decimal number, or a
// decimal number its pattern. lines() picks one of four workings, by the direction and by fixed or
// floating point, and each is built from the arguments alone. The pattern is given from the start:
// the results shown are read from it or come from PointDrill, and the steps explain how one gets
// there. Only the way from decimal to floating point needs arithmetic of its own, since the number
// may have to be rounded; Expansion holds its binary digits for that.
constexpr char16_t minusSign = u'\u2212';

QString minus()
{
    return QString(QChar(minusSign));
}

QString numberText(const PointValue::Decimal &number, QChar separator)
{
    // The constant is a single character without a terminating null, so its length goes along with
    // the pointer.
    return PointValue::text(number, separator, { &minusSign, 1 });
}

QString wholeText(qint64 value)
{
    // The callers pass exponents of type int, so the negation cannot overflow a qint64.
    return value < 0 ? minus() + QString::number(-value) : QString::number(value);
}

// A number with its sign apart, "−0" included.
QString numberWithSign(Drill::SignedNumber number)
{
    const QString magnitude = QString::number(number.magnitude);
    // The flag decides, as a magnitude of 0 could not tell "−0" from "0".
    return number.negative ? minus() + magnitude : magnitude;
}

QString bitsOf(int value, int count)
{
    // This pads but does not cut: 5 in 8 places is 00000101, while a value too wide for the count
    // would come out longer.
    return QString::number(value, 2).rightJustified(count, u'0');
}

QString powerText(int exponent)
{
    return QStringLiteral("2^") + wholeText(exponent);
}

// The binary digits of a magnitude: the whole part, and the fraction to so
// many places, with whether any digit beyond them is 1.
struct Expansion
{
    // Has no leading zeros, and is "0" for a magnitude below 1, which leadingOne() relies on.
    QString whole;
    // The first digit is the place 2^-1; the text ends early where the expansion does.
    QString fraction;
    bool more = false;

    // The digit of the place 2^position.
    QChar at(int position) const
    {
        // Places count from the point: in "101" the digit of 2^2 is at index 0. A place outside
        // the digits held reads as 0, so that a caller can ask for a fixed number of places
        // whatever the length of the expansion.
        if (position >= 0)
            return position < whole.size() ? whole.at(whole.size() - 1 - position) : QChar(u'0');
        const int index = -position - 1;
        return index < fraction.size() ? fraction.at(index) : QChar(u'0');
    }
    QString digits(int from, int to) const
    {
        // Both ends are included, from the higher place down; a from below to gives an empty text.
        QString text;
        for (int position = from; position >= to; --position)
            text.append(at(position));
        return text;
    }
    // Whether a place below the one given holds a 1.
    bool anyBelow(int position) const
    {
        // The whole part's places below the position, from its top digit at most; a position of 0
        // or less skips this loop.
        for (int place = qMin(position, int(whole.size())) - 1; place >= 0; --place) {
            if (at(place) == u'1')
                return true;
        }
        // The first place below 2^-2 is 2^-3, at index 2, hence -position. For a position of 0 or
        // more the entire fraction counts.
        for (int index = qMax(0, -position); index < fraction.size(); ++index) {
            if (fraction.at(index) == u'1')
                return true;
        }
        return more;
    }
    // The exponent of the normalised form: a whole part "101" gives 2, and "0" with the fraction
    // "0011" gives -3. A magnitude of 0 has no such place, so decimalToFloat() deals with zero
    // before it asks.
    int leadingOne() const
    {
        if (whole != QLatin1String("0"))
            return int(whole.size()) - 1;
        return -int(fraction.indexOf(u'1')) - 1;
    }
};

// Splits the decimal digits at the point and converts the two parts separately. The fraction is
// doubled digit by digit in decimal, which is exact; a double could blur the difference between
// exactly half and slightly more, on which the rounding step depends. The sign is not looked at.
Expansion expansion(const PointValue::Decimal &magnitude, int places)
{
    QByteArray wholeDigits;
    QByteArray fractionDigits;
    // The number of decimal digits before the point. "375" with the exponent -2 has 1, so it
    // splits into 3 and 75; "5" with the exponent -3 has -2, so two zeros go in front and the
    // fraction is 005.
    const int units = int(magnitude.digits.size()) + magnitude.exponent;
    if (magnitude.exponent >= 0) {
        wholeDigits = magnitude.digits + QByteArray(magnitude.exponent, '0');
    } else if (units > 0) {
        wholeDigits = magnitude.digits.left(units);
        fractionDigits = magnitude.digits.mid(units);
    } else {
        fractionDigits = QByteArray(-units, '0') + magnitude.digits;
    }
    Expansion bits;
    // The whole part has to fit a qint64, as toLongLong() gives 0 for one that does not.
    bits.whole = QString::number(wholeDigits.isEmpty() ? 0 : wholeDigits.toLongLong(), 2);
    // 0.f doubled: the digit carried out of the fraction is the next bit.
    for (int place = 0; place < places && !fractionDigits.isEmpty(); ++place) {
        int carry = 0;
        // Goes from the last digit to the first, as the carry does. 75 becomes 50 and carries 1,
        // then 5 becomes 0 and carries 1, so 0.75 is 0.11 in base 2.
        for (qsizetype i = fractionDigits.size() - 1; i >= 0; --i) {
            const int doubled = (fractionDigits.at(i) - '0') * 2 + carry;
            fractionDigits[i] = char('0' + doubled % 10);
            carry = doubled / 10;
        }
        bits.fraction.append(carry ? u'1' : u'0');
        // A fraction that is used up has to become empty, since this ends the loop and leaves more
        // false. 0.1 does not end in base 2, so it runs through all the places and sets more.
        while (fractionDigits.endsWith('0'))
            fractionDigits.chop(1);
    }
    bits.more = !fractionDigits.isEmpty();
    return bits;
}

} // namespace

// One of the bases has to be 10; the other is the pattern's. The steps themselves work on bits, so
// base 16 adds just one line: before them on the way to decimal, after them on the way back.
QStringList PointCorrection::lines(int pattern, int sourceBase, int destinationBase, const PointDrill::Reading &reading,
    QChar separator, const Style &style)
{
    const Digits &digits = style.digits;
    // Applied to a translated sentence before arg() fills it in, so it has to leave the %1 marks
    // standing, and the numbers filled in do not pass through it.
    const Digits &words = style.words;
    const bool toDecimal = destinationBase == 10;
    const int patternBase = toDecimal ? sourceBase : destinationBase;
    const QString bits = bitsOf(pattern, reading.bits);
    const QString hex = PointDrill::patternText(pattern, 16, reading);
    QStringList working;
    if (toDecimal) {
        if (patternBase == 16)
            working.append(words(tr("%1 (base 16) = %2")).arg(digits(hex), digits(bits)));
        working += reading.form == PointDrill::Form::FloatingPoint
            ? floatToDecimal(pattern, reading, separator, style)
            : fixedPointToDecimal(pattern, reading, separator, style);
    } else {
        working += reading.form == PointDrill::Form::FloatingPoint
            ? decimalToFloat(pattern, reading, separator, style)
            : decimalToFixedPoint(pattern, reading, separator, style);
        if (patternBase == 16)
            working.append(words(tr("%1 = %2 (base 16)")).arg(digits(bits), digits(hex)));
    }
    return working;
}

// Without a default label, a compiler that warns of unhandled enumerators points out a new slip
// here. None leaves the switch and gives an empty text.
QString PointCorrection::slipText(PointDrill::Slip slip)
{
    switch (slip) {
    case PointDrill::Slip::None:
        break;
    case PointDrill::Slip::FractionAsInteger:
        return tr("Your answer reads the fraction as a whole number.");
    case PointDrill::Slip::BiasLeftOut:
        return tr("Your answer leaves out the bias of the exponent.");
    case PointDrill::Slip::HiddenBitForgotten:
        return tr("Your answer forgets the hidden 1 before the fraction.");
    case PointDrill::Slip::SignWrong:
        return tr("Your answer has the wrong sign.");
    }
    return QString();
}

QString PointCorrection::wholeInFormLine(int pattern, const PointDrill::Reading &reading, const Style &style)
{
    const Digits &digits = style.digits;
    const Digits &words = style.words;
    const Drill::SignedNumber whole = Drill::signedValue(pattern, reading.signedForm, reading.bits);
    const QString bits = digits(bitsOf(pattern, reading.bits));
    // Keeps the sign of a zero: 10000000 in sign and magnitude is "−0".
    const QString number = numberWithSign(whole);
    switch (reading.signedForm) {
    case SignedForm::Unsigned:
        break;
    case SignedForm::TwosComplement:
        return words(tr("%1 as a whole number in two's complement: %2")).arg(bits, number);
    case SignedForm::OnesComplement:
        return words(tr("%1 as a whole number in one's complement: %2")).arg(bits, number);
    case SignedForm::SignAndMagnitude:
        return words(tr("%1 as a whole number in sign and magnitude: %2")).arg(bits, number);
    }
    return words(tr("%1 as a whole number: %2")).arg(bits, number);
}

// The magnitude's bits with the point, each 1 worth its place; a negative
// number's sign stands before them.
QString PointCorrection::placeValuesLine(
    Drill::SignedNumber whole, const PointDrill::Reading &reading, QChar separator, const Style &style)
{
    const Digits &digits = style.digits;
    const Digits &words = style.words;
    QStringList terms;
    // A bit is worth 2^(bit - fractionBits). With 4 fraction bits, a magnitude of 40 has bits 5
    // and 3 set, which are worth 2 and 0.5 and add up to 2.5.
    for (int bit = reading.bits - 1; bit >= 0; --bit) {
        if (whole.magnitude & (1 << bit))
            terms.append(numberText(PointValue::exactly(1, bit - reading.fractionBits), separator));
    }
    const QString value = numberText(PointValue::exactly(whole.magnitude, -reading.fractionBits), separator);
    QString bits = digits(PointDrill::patternText(whole.magnitude, 2, reading));
    QString sum = terms.join(QStringLiteral(" + "));
    // The places are those of the magnitude, not of the pattern, so the sign has to stand before
    // the bits and the sum as a whole.
    if (whole.negative) {
        bits = QStringLiteral("%1(%2)").arg(minus(), bits);
        sum = QStringLiteral("%1(%2)").arg(minus(), sum);
    }
    const QString total = whole.negative ? minus() + value : value;
    // With a single 1 the sum would be the total over again, so it is left out.
    if (terms.size() == 1)
        return words(tr("Check, place by place: %1 = %2")).arg(bits, total);
    return words(tr("Check, place by place: %1 = %2 = %3")).arg(bits, sum, total);
}

QStringList PointCorrection::fixedPointToDecimal(
    int pattern, const PointDrill::Reading &reading, QChar separator, const Style &style)
{
    const Digits &words = style.words;
    const Drill::SignedNumber whole = Drill::signedValue(pattern, reading.signedForm, reading.bits);
    const QString number = numberWithSign(whole);
    QStringList working { wholeInFormLine(pattern, reading, style) };
    // 00101000 with 4 fraction bits gives 40 ÷ 2^4 = 40 ÷ 16 = 2.5.
    working.append(words(tr("%1 ÷ %2 = %1 ÷ %3 = %4"))
                       .arg(number, powerText(reading.fractionBits), QString::number(1 << reading.fractionBits),
                           numberText(PointDrill::value(pattern, reading), separator)));
    // Zero has no 1 to list and would leave the sum empty. The magnitude must also fit the width,
    // as placeValuesLine() looks at no higher bit; -128 in 8 bits does, as 10000000.
    if (whole.magnitude > 0 && whole.magnitude < (1 << reading.bits))
        working.append(placeValuesLine(whole, reading, separator, style));
    return working;
}

QStringList PointCorrection::floatToDecimal(
    int pattern, const PointDrill::Reading &reading, QChar separator, const Style &style)
{
    const Digits &digits = style.digits;
    const Digits &words = style.words;
    const PointValue::FloatFormat format = PointValue::floatFormat(reading.bits);
    const PointValue::FloatFields fields = PointValue::fields(pattern, format);
    const QString exponentBits = digits(bitsOf(fields.exponentField, format.exponentBits));
    const QString fractionBits = digits(bitsOf(fields.fraction, format.fractionBits));
    QStringList working { fields.negative ? words(tr("Sign bit 1: negative")) : words(tr("Sign bit 0: positive")) };
    // Tested before anything is computed: with all ones in the exponent, the bias and the hidden 1
    // have no meaning.
    if (fields.exponentField == format.exponentMask()) {
        working.append(fields.fraction == 0
                ? words(tr("Exponent %1, all ones, and fraction %2: an infinity, %3"))
                      .arg(exponentBits, fractionBits, numberText(PointDrill::value(pattern, reading), separator))
                : words(tr("Exponent %1, all ones, and a fraction %2 other than 0: not a number, NaN"))
                      .arg(exponentBits, fractionBits));
        return working;
    }
    // Zero shares the exponent field 0 with the subnormal numbers, so it has to be taken out
    // before them.
    if (fields.exponentField == 0 && fields.fraction == 0) {
        working.append(
            words(tr("Exponent %1 and fraction %2: zero, %3"))
                .arg(exponentBits, fractionBits, numberText(PointDrill::value(pattern, reading), separator)));
        return working;
    }
    const bool subnormal = fields.exponentField == 0;
    // A subnormal number has the exponent of field 1, not one less, so that the values go on
    // evenly below the smallest normal one. With a bias of 15, fields 0 and 1 both mean -14, and
    // field 16 means 1.
    const int exponent = subnormal ? 1 - format.bias() : fields.exponentField - format.bias();
    // The hidden 1 is the bit just above the fraction. With 10 fraction bits, a fraction of 256
    // gives 1024 + 256 = 1280, and 1280 ÷ 2^10 = 1.25.
    const qint64 significand = subnormal ? fields.fraction : ((qint64(1) << format.fractionBits) | fields.fraction);
    const QString significandText = numberText(PointValue::exactly(significand, -format.fractionBits), separator);
    if (subnormal) {
        working.append(words(tr("Exponent %1: a subnormal number, with the exponent 1 %2 %3 = %4 and no hidden 1"))
                           .arg(exponentBits, minus(), QString::number(format.bias()), wholeText(exponent)));
        working.append(words(tr("Fraction %1: 0.%1 (base 2) = %2")).arg(fractionBits, significandText));
    } else {
        working.append(words(tr("Exponent %1 = %2, less the bias %3: %2 %4 %3 = %5"))
                           .arg(exponentBits, QString::number(fields.exponentField), QString::number(format.bias()),
                               minus(), wholeText(exponent)));
        working.append(
            words(tr("Fraction %1 with its hidden 1: 1.%1 (base 2) = %2")).arg(fractionBits, significandText));
    }
    // The sign joins in here, as the significand is without one: 1.25 × 2^1 = 2.5. The line has no
    // words, so it needs no translation.
    working.append(QStringLiteral("%1%2 × %3 = %4")
                       .arg(fields.negative ? minus() : QString(), significandText, powerText(exponent),
                           numberText(PointDrill::value(pattern, reading), separator)));
    return working;
}

// Only a negative number in a signed form needs a rule; any other is its magnitude in base 2, so
// it drops through to the last line. The pattern shown at the end is the one passed in.
QString PointCorrection::patternOfWholeLine(
    Drill::SignedNumber whole, int pattern, const PointDrill::Reading &reading, const Style &style)
{
    const Digits &digits = style.digits;
    const Digits &words = style.words;
    const QString number = numberWithSign(whole);
    const QString bits = QString::number(reading.bits);
    const QString magnitudeBits = digits(bitsOf(whole.magnitude, reading.bits));
    const QString patternBits = digits(bitsOf(pattern, reading.bits));
    const int full = (1 << reading.bits) - 1;
    if (whole.negative) {
        switch (reading.signedForm) {
        case SignedForm::Unsigned:
            break;
        case SignedForm::TwosComplement:
            // For -5 in 8 bits: 00000101, inverted 11111010, plus 1 11111011. The mask is needed
            // because ~ also sets the bits of the int above the width.
            return words(tr("%1 in %2-bit two's complement: %3 = %4, the bits inverted %5, plus 1: %6"))
                .arg(number, bits, QString::number(whole.magnitude), magnitudeBits,
                    digits(bitsOf(~whole.magnitude & full, reading.bits)), patternBits);
        case SignedForm::OnesComplement:
            return words(tr("%1 in %2-bit one's complement: %3 = %4, the bits inverted: %5"))
                .arg(number, bits, QString::number(whole.magnitude), magnitudeBits, patternBits);
        case SignedForm::SignAndMagnitude:
            return words(tr("%1 in %2-bit sign and magnitude: %3 = %4, with the sign bit set: %5"))
                .arg(number, bits, QString::number(whole.magnitude), magnitudeBits, patternBits);
        }
    }
    return words(tr("%1 in %2 bits: %3")).arg(number, bits, patternBits);
}

QStringList PointCorrection::decimalToFixedPoint(
    int pattern, const PointDrill::Reading &reading, QChar separator, const Style &style)
{
    const Digits &digits = style.digits;
    const Digits &words = style.words;
    // Read back from the pattern, not worked out from the task's text. For 2.5 with 4 fraction
    // bits the lines are 2.5 × 2^4 = 2.5 × 16 = 40, then 40 in bits, then the same bits with the
    // point.
    const Drill::SignedNumber whole = Drill::signedValue(pattern, reading.signedForm, reading.bits);
    const QString number = numberWithSign(whole);
    QStringList working;
    working.append(words(tr("%1 × %2 = %1 × %3 = %4"))
                       .arg(PointDrill::decimalTask(pattern, reading, separator), powerText(reading.fractionBits),
                           QString::number(1 << reading.fractionBits), number));
    working.append(patternOfWholeLine(whole, pattern, reading, style));
    working.append(
        words(tr("With the point before the last %1 bits: %2"))
            .arg(QString::number(reading.fractionBits), digits(PointDrill::patternText(pattern, 2, reading))));
    return working;
}

// Explains a rounding to the nearest, with ties to even, that is already done: stored comes from
// the pattern. after holds the places that follow the kept ones and must not be empty; more tells
// of a 1 beyond them.
QString PointCorrection::roundingLine(
    const QString &kept, const QString &after, bool more, const QString &stored, const Style &style)
{
    const Digits &digits = style.digits;
    const Digits &words = style.words;
    const QString count = QString::number(kept.size());
    const bool afterZero = !after.contains(u'1') && !more;
    if (afterZero)
        return words(tr("The fraction to %1 bits: %2, exactly")).arg(count, digits(kept));
    const QString following = digits(after) + (more ? QStringLiteral("…") : QString());
    // The first place after the kept ones is worth half a unit of the last of them, so with a 0
    // there even 011… stays below half.
    if (after.at(0) == u'0')
        return words(tr("The fraction to %1 bits: %2, then %3: less than half, so it stays %2"))
            .arg(count, digits(kept), following);
    // Any 1 behind the first tips it over half: 101, or 100 with more set.
    if (after.mid(1).contains(u'1') || more)
        return words(tr("The fraction to %1 bits: %2, then %3: more than half, so it is rounded up to %4"))
            .arg(count, digits(kept), following, digits(stored));
    // The even one ends in 0: 0101 followed by exactly half goes up to 0110, while 0100 stays.
    return words(tr("The fraction to %1 bits: %2, then %3: exactly half, so to the even one: %4"))
        .arg(count, digits(kept), following, digits(stored));
}

QStringList PointCorrection::decimalToFloat(
    int pattern, const PointDrill::Reading &reading, QChar separator, const Style &style)
{
    const Digits &digits = style.digits;
    const Digits &words = style.words;
    const PointValue::FloatFormat format = PointValue::floatFormat(reading.bits);
    const PointValue::FloatFields fields = PointValue::fields(pattern, format);
    const QString task = PointDrill::decimalTask(pattern, reading, separator);
    const QString sign = QString::number(int(fields.negative));
    const QString exponentBits = digits(bitsOf(fields.exponentField, format.exponentBits));
    const QString fractionBits = digits(bitsOf(fields.fraction, format.fractionBits));
    // Built ahead of the branches, as each way out ends with this line.
    const QString together = words(tr("Together: %1 %2 %3 = %4"))
                                 .arg(digits(sign), exponentBits, fractionBits, digits(bitsOf(pattern, reading.bits)));
    if (fields.exponentField == format.exponentMask()) {
        // A NaN is no number that could be converted, and many patterns stand for it, so the
        // fraction of this one is given as an example.
        return { fields.fraction == 0
                ? words(tr("%1: sign bit %2, exponent %3, all ones, and fraction %4"))
                      .arg(task, digits(sign), exponentBits, fractionBits)
                : words(tr("NaN: exponent %1, all ones, and any fraction other than 0, such as %2"))
                      .arg(exponentBits, fractionBits),
            together };
    }
    // Zero has no leading 1 to normalise by. Its sign bit still tells "−0" from "0".
    if (fields.exponentField == 0 && fields.fraction == 0) {
        return { words(tr("%1: sign bit %2, exponent %3 and fraction %4"))
                     .arg(task, digits(sign), exponentBits, fractionBits),
            together };
    }

    // The steps start from the task as written, which may lie between two patterns and so need
    // rounding. The sign is dropped because the format keeps it in a bit of its own.
    PointValue::Decimal magnitude = PointValue::read(task).value();
    magnitude.negative = false;
    const QString magnitudeText = numberText(magnitude, separator);
    QStringList working { fields.negative
            ? words(tr("%1 is negative: sign bit 1, and on with %2")).arg(task, magnitudeText)
            : words(tr("%1 is positive: sign bit 0")).arg(task) };

    const int smallestNormal = 1 - format.bias();
    // Enough places for the smallest subnormal numbers: their last kept place is 2^(1 - bias -
    // fractionBits), and three more are shown. With a bias of 15 and 10 fraction bits these are
    // 2^-24 and 2^-27, within the 33 places computed.
    Expansion bits = expansion(magnitude, format.bias() + format.fractionBits + 8);
    const int lead = bits.leadingOne();
    // Decided before rounding, which can still carry the number up to the smallest normal one.
    const bool subnormal = lead < smallestNormal;
    // The places kept, from the first after the point of the form down.
    const int first = subnormal ? smallestNormal - 1 : lead - 1;
    // A normal number keeps the places after its leading 1, a subnormal one those below the
    // smallest normal power. With 10 fraction bits, 2.5 is 10.1 in base 2: lead is 1, first is 0
    // and last is -9.
    const int last = first - format.fractionBits + 1;
    // Three places after the kept ones decide the rounding, and whether any
    // place beyond them holds a 1; where none does, the digits end earlier.
    const int shownLast = bits.anyBelow(last) ? last - 3 : last;
    // The dots stand for digits left out, and appear where at least one of those is a 1.
    const auto cut = [&bits](int lowest) { return bits.anyBelow(lowest) ? QStringLiteral("…") : QString(); };
    QString binary = bits.whole;
    if (bits.anyBelow(0)) {
        // The places shown of a large number can end above the point; at least one digit of its
        // fraction appears even then.
        const int lowest = qMin(shownLast, -1);
        binary += QLatin1Char('.') + bits.digits(-1, lowest) + cut(lowest);
    }
    working.append(words(tr("%1 in base 2: %2")).arg(magnitudeText, digits(binary)));
    const QString form = bits.digits(first, shownLast) + cut(shownLast);
    if (subnormal)
        working.append(words(tr("Below %1, the smallest normal power, so subnormal: %2 × %1"))
                           .arg(powerText(smallestNormal), digits(QStringLiteral("0.") + form)));
    else
        working.append(words(tr("Normalised: %1 × %2")).arg(digits(QStringLiteral("1.") + form), powerText(lead)));

    // Taken from the pattern and so from after the rounding, while lead is from before it.
    const int storedExponent = fields.exponentField == 0 ? smallestNormal : fields.exponentField - format.bias();
    working.append(roundingLine(bits.digits(first, last), bits.digits(last - 1, last - 3), bits.anyBelow(last - 3),
        bitsOf(fields.fraction, format.fractionBits), style));
    // A carry through all the kept bits leaves zeros: with 4 fraction bits, 1.1111 followed by 1
    // becomes 10.0000, which is 1.0000 one power higher. A subnormal number carried up to exponent
    // field 1 ends in the same zeros.
    if (fields.exponentField != 0 && (subnormal || storedExponent != lead))
        working.append(
            words(tr("The carry makes it %1 × %2"))
                .arg(digits(QStringLiteral("1.") + QString(format.fractionBits, u'0')), powerText(storedExponent)));
    // Field 0 stands for the exponent of field 1, so adding the bias would give 1 and not the
    // field stored. For a normal number the sum fits: with a bias of 15, an exponent of 1 gives
    // 16, or 10000.
    if (fields.exponentField == 0)
        working.append(words(tr("Subnormal: exponent field %1")).arg(exponentBits));
    else
        working.append(words(tr("Biased exponent: %1 + %2 = %3 = %4"))
                           .arg(wholeText(storedExponent), QString::number(format.bias()),
                               QString::number(fields.exponentField), exponentBits));
    working.append(together);
    return working;
}
