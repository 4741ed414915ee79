// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef RANDOMPRESETS_H
#define RANDOMPRESETS_H

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <iterator>

// Preset files as users, other programs, crashes and bad copies leave them,
// from a seed, so that a failure can be replayed. syntaxFile() is made of the
// odd corners of INI syntax; contentFile() of presets with odd names and
// values, then damaged here and there.
class RandomPresets
{
public:
    // The seed fixes the whole stream: the same seed and the same order of calls give the same
    // files. A draw added, dropped or moved in one method changes what all later draws return, so
    // old seeds then stand for other files.
    explicit RandomPresets(quint32 seed)
        : rng(seed)
    {
    }

    // Gives 0 to n - 1. Callers keep n at 1 or more; contentFile() checks for an empty list or
    // text before it draws an index into it.
    int below(int n)
    {
        return int(rng.bounded(quint32(n)));
    }
    // below(100) gives 0 to 99, so chance(5) holds for 0 to 4, five times in a hundred.
    bool chance(int percent)
    {
        return below(100) < percent;
    }

    // A name as a header or key spells it, escapes and all.
    QByteArray spelledName()
    {
        // Several entries spell the same name in different ways: "%48ex" and "%U0048ex" are Hex
        // with its first letter escaped. Others are cut-off escapes or bytes that are not valid
        // UTF-8.
        static const char *const names[] = { "Hex", "Other", "General", "general", "%General", "%gEnErAl", "a\\b",
            "Hex\\sub", "%48ex", "%U0048ex", " Hex ", "\xff", "\xfe", "\xd0\x94\xd0\xb2", "%UD800", "", "x=y", "a;b",
            "\"Hex\"", "Zeta", "%", "%4", "%U00", "Hex\\", "\\Hex", "Preset 1", "%0x41", "Preset%201",
            "\xef\xbb\xbfHex", "%U0414%U0432", "x\\y" };
        return names[below(int(std::size(names)))];
    }

    QByteArray syntaxLine()
    {
        // The last key is split into two literals because a hex escape takes in every hex digit
        // after it, and "ba" would become part of the last byte.
        static const char *const keys[] = { "baseSource", "rangeMax", "note", "%62aseSource", "sub\\baseSource", "",
            " baseSource ", "Hex\\baseSource", "k\"=\"",
            "\xef\xbb\xbf"
            "baseSource" };
        // A value ending in a lone backslash joins the line after it, so what it means depends on
        // what syntaxLine() returns next.
        static const char *const values[]
            = { "16", " 7 ", "\"a, b\"", "a, b", "\"open", "v\\", "v\\\n  more", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)",
                  "\\x40Variant()", "\\100x", "@@x", "x ; comment", "\"a;b\"", "\\\\x41", "", "\\x414", "\\t7\\t",
                  " \"q\" ", "a\\\r\nb", "@Rect(1 2 3 4)", "\\", "a,", "\xd0\x94 ", "\\q", "\"x\" y" };
        // 0 to 4 each give one kind of odd line; the other seven of twelve give a key with a
        // value.
        switch (below(12)) {
        case 0:
            // One header in eight goes without its closing bracket.
            return '[' + spelledName() + (below(8) ? "]" : "") + '\n';
        case 1:
            return "; a comment with a \" and an @\n";
        case 2:
            // A run of 1 to 40 null bytes with no line end, so the next line starts right behind
            // it. It is built by size because a plain literal would end at its first null.
            return QByteArray(1 + below(40), '\0');
        case 3:
            return "a line without a value\n";
        case 4:
            return "\n";
        default:
            // One line in eight is indented. Ten in twelve end in a line feed, one in CR LF and
            // one in nothing, which runs it into the next line.
            return QByteArray(below(8) ? "" : "  ") + keys[below(int(std::size(keys)))] + '='
                + values[below(int(std::size(values)))]
                + (below(6)        ? "\n"
                        : below(2) ? "\r\n"
                                   : "");
        }
    }

    QByteArray syntaxFile()
    {
        QByteArray text = below(10) ? QByteArray() : QByteArrayLiteral("\xef\xbb\xbf");
        // 0 to 23 lines, so the file can also be empty or hold just a byte order mark.
        const int lines = below(24);
        for (int i = 0; i < lines; ++i)
            text += syntaxLine();
        // A section ending in a backslash and a carriage return.
        if (chance(5))
            text += "[Tail]\nnote=a\\\r";
        return text;
    }

    // A name of 1 to 16 characters, mostly of one script, sometimes none or thousands.
    QString name()
    {
        // First and last code point of each range, both included.
        static const char32_t scripts[][2] = {
            { 0x20, 0x7E }, // ASCII, brackets, "=", ";", "%", "&", "/" and "\" included
            { 0xC0, 0x24F }, // Latin with diacritics
            { 0x370, 0x3FF }, // Greek
            { 0x400, 0x4FF }, // Cyrillic
            { 0x5D0, 0x5EA }, // Hebrew
            { 0x900, 0x97F }, // Devanagari
            { 0x4E00, 0x9FFF }, // CJK ideographs
            { 0x300, 0x36F }, // combining marks
            { 0x1F600, 0x1F64F }, // emoji, outside the basic plane
            { 0xFFF0, 0xFFFD }, // specials
        };
        int length = 1 + below(16);
        if (chance(5))
            length = 0;
        else if (chance(5))
            length = 200 + below(3000);
        QString text;
        // The script is picked once for the name; each character then stays with it four times in
        // five or draws from the whole table, which can hit the same script again.
        const auto &script = scripts[below(int(std::size(scripts)))];
        for (int i = 0; i < length; ++i) {
            const auto &range = chance(80) ? script : scripts[below(int(std::size(scripts)))];
            // The 1 makes the upper end reachable: ASCII has 0x7E - 0x20 + 1 = 95 characters, at
            // offsets 0 to 94.
            const char32_t c = range[0] + char32_t(below(int(range[1] - range[0] + 1)));
            // An emoji becomes a surrogate pair, so the text can hold more QChars than length
            // says.
            text += QString::fromUcs4(&c, 1);
        }
        return text;
    }

    QByteArray number()
    {
        // Many of these sit on or just past a limit, such as 2147483647 and 2147483648 around the
        // largest 32-bit int.
        static const char *const odd[] = { "", "-1", "-2147483648", "2147483647", "2147483648", "-99999999",
            "99999999999999999999999", "4294967296", "65535", "65536", "0x10", "1e9", "  7 ", "abc", "36", "37", "1",
            "0", "+5", "nan", "true", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", "1,2", "\"8\"" };
        switch (below(4)) {
        case 0:
            return QByteArray::number(below(40));
        case 1:
            return QByteArray::number(below(70000));
        case 2:
            return odd[below(int(std::size(odd)))];
        default:
            return QByteArray::number(qint64(rng.generate64()));
        }
    }

    QByteArray boolean()
    {
        static const char *const words[] = { "true", "false", "TRUE", "False", "1", "0", "", "yes", "no", "2", "-1" };
        return words[below(int(std::size(words)))];
    }

    QByteArray section()
    {
        // The order matters: the first four keys get a number() and the last two a boolean(), told
        // apart below by index.
        static const char *const keys[]
            = { "baseSource", "baseDestination", "rangeMin", "rangeMax", "binInverse", "endianBig" };
        // The name goes in as it is, without the escapes of spelledName(), so a bracket in it can
        // end the header early.
        QByteArray text = "[" + name().toUtf8() + "]\n";
        const int lines = below(9);
        for (int i = 0; i < lines; ++i) {
            // One more than the table holds: the index past its end stands for a key with a
            // made-up name.
            const int key = below(int(std::size(keys)) + 1);
            if (key == int(std::size(keys))) {
                text += name().toUtf8() + "=" + number() + "\n";
                continue;
            }
            text += keys[key];
            text += "=";
            text += key < 4 ? number() : boolean();
            text += "\n";
        }
        return text;
    }

    QByteArray noise(int length)
    {
        QByteArray bytes(length, '\0');
        for (char &b : bytes)
            b = char(below(256));
        return bytes;
    }

    QByteArray contentFile()
    {
        if (chance(3))
            return QByteArray();
        if (chance(3))
            return noise(below(4096));

        QList<QByteArray> sections;
        // One file in ten is large, with 50 to 249 sections; the others have 0 to 7.
        const int count = chance(10) ? 50 + below(200) : below(8);
        for (int i = 0; i < count; ++i)
            sections.append(section());
        // The same section twice, once as it was and once changed.
        if (!sections.isEmpty() && chance(20))
            sections.append(sections[below(int(sections.size()))]);
        // A key ahead of the first header belongs to no named section.
        if (chance(10))
            sections.prepend("baseSource=" + number() + "\n");
        QByteArray text = sections.join(chance(10) ? "\r\n" : "\n");

        const int mutations = chance(50) ? 0 : 1 + below(6);
        // Checked before each change, because a removal or a truncation at 0 can leave no text to
        // pick a position in.
        for (int i = 0; i < mutations && !text.isEmpty(); ++i) {
            const int at = below(int(text.size()));
            switch (below(5)) {
            case 0:
                text[at] = char(text[at] ^ (1 << below(8)));
                break;
            case 1:
                text.insert(at, noise(1 + below(64)));
                break;
            case 2:
                text.remove(at, 1 + below(64));
                break;
            case 3:
                text.truncate(at);
                break;
            default:
                // Copies up to 200 bytes from one place of the text to another, which can split or
                // repeat headers and keys.
                text.insert(at, text.mid(below(int(text.size())), 1 + below(200)));
                break;
            }
        }
        return text;
    }

private:
    QRandomGenerator rng;
};

#endif // RANDOMPRESETS_H
