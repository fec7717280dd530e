/*
 * Tries the records of a job on a label maker, collects those that cannot be drawn whole, and
 * words the result for the user. The list made by Records_Not_Whole can go to
 * Go_On_Without_Records_Not_Whole, which refuses or asks, and to Records_Left_Out, which reduces
 * it to record numbers and kinds of fault for the closing message. The wording of faulty records
 * rests on one summary of those kinds, so heading, advice and closing message agree. A source that
 * is gone takes its own path, because it spoils the whole output and not single records.
 */
#include "datasources/RecordFit.h"

#include "model/Alerts.h"
#include "model/Log.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace {

// Records named in the message; the rest are counted.
constexpr int kRecordsNamed = 10;
// A value is shown up to this many characters.
constexpr int kValueShown = 32;

// Line breaks and runs of spaces become single spaces, so a value of several lines stays on its
// own line of the message. The ellipsis counts towards the limit: 32 characters are shown whole,
// while 40 become the first 31 and the ellipsis.
QString shownValue(const QString& value) {
    QString line = value.simplified();
    if (line.size() > kValueShown)
        line = line.left(kValueShown - 1) + QChar(0x2026);
    return line;
}

// The order of the tests matters: the last line calls whatever is left "taller", so picture, text
// and encoding faults must be answered before it.
QString why(const SymbolNotWhole& symbol) {
    if (symbol.picture != PictureFault::None)
        return Picture_Fault_Text(symbol);
    if (symbol.textLonger)
        return QStringLiteral("the text does not fit its box");
    if (symbol.unencodable)
        return symbol.reason.isEmpty() ? Invalid_Barcode_Message_Text() : symbol.reason;
    if (symbol.wider && symbol.taller)
        return QStringLiteral("wider and taller than the label");
    return symbol.wider ? QStringLiteral("wider than the label") : QStringLiteral("taller than the label");
}

RecordFaults faultsOf(const std::vector<RecordNotWhole>& records) {
    RecordFaults faults;
    // A record counts by the one fault kept in its `symbol`, so it sets a single flag. Whatever is
    // neither a picture nor a text fault is taken for a barcode's.
    for (const RecordNotWhole& r : records) {
        if (r.symbol.picture == PictureFault::Missing)
            faults.pictureMissing = true;
        else if (r.symbol.picture == PictureFault::Unreadable)
            faults.pictureUnreadable = true;
        else if (r.symbol.textLonger)
            faults.textLonger = true;
        else
            (r.symbol.unencodable ? faults.unencodable : faults.larger) = true;
    }
    return faults;
}

bool pictures(RecordFaults faults) { return faults.pictureMissing || faults.pictureUnreadable; }
// Too large and not encodable are one kind here, so the two together do not make the faults mixed.
// Heading and advice have sentences of their own for that pair.
bool barcodes(RecordFaults faults) { return faults.larger || faults.unencodable; }
// Records of more than one kind of fault are named under one heading and one list of remedies.
bool mixed(RecordFaults faults) { return int(barcodes(faults)) + int(pictures(faults)) + int(faults.textLonger) > 1; }

// "a, b and c".
QString listed(const QStringList& parts) {
    // A single part comes back as it is and an empty list as an empty string. Two parts give "a
    // and b", without a comma.
    if (parts.size() < 2)
        return parts.join(QString());
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + parts.last();
}

// Once mixed faults are dealt with, one kind remains, and after texts and pictures it can only be
// the barcodes. The last sentence has no singular form: it needs both barcode flags, and one
// record sets just one of them.
QString heading(RecordFaults faults, bool one) {
    if (mixed(faults))
        return QStringLiteral("These records cannot be drawn whole on the label:");
    if (faults.textLonger)
        return one ? QStringLiteral("The text of this record does not fit its box:")
                   : QStringLiteral("The text of these records does not fit their boxes:");
    if (pictures(faults))
        return one ? QStringLiteral("The picture of this record cannot be drawn:")
                   : QStringLiteral("The picture of these records cannot be drawn:");
    if (!faults.unencodable)
        return one ? QStringLiteral("The barcode of this record is larger than the label and cannot be drawn whole:")
                   : QStringLiteral("The barcode of these records is larger than the label and cannot be drawn whole:");
    if (!faults.larger)
        return one ? QStringLiteral("The barcode of this record cannot be drawn from its value:")
                   : QStringLiteral("The barcode of these records cannot be drawn from their values:");
    return QStringLiteral("The barcode of these records cannot be drawn whole on the label:");
}

// Follows the same order of cases as heading, so the two always speak of the same faults. A new
// kind of fault has to be added to both, and to mixed.
QString advice(RecordFaults faults, bool one) {
    if (mixed(faults)) {
        QStringList steps;
        if (faults.larger)
            steps << QStringLiteral("make the barcode smaller or the label larger");
        if (faults.unencodable)
            steps << QStringLiteral("correct the values");
        if (pictures(faults))
            steps << QStringLiteral("restore the picture files or correct their paths");
        if (faults.textLonger)
            steps << QStringLiteral("make the text boxes larger or their font smaller");
        QString text = listed(steps) + QStringLiteral(" to include them.");
        // The steps are written in lower case because any of them may come first or later. With
        // large barcodes and unencodable values beside long texts, the first step's "make" becomes
        // "Make" and the others stay as they are.
        text[0] = text[0].toUpper();
        return text;
    }
    if (faults.textLonger)
        return one ? QStringLiteral("Make the text box larger or its font smaller to include it.")
                   : QStringLiteral("Make the text boxes larger or their font smaller to include them.");
    if (pictures(faults))
        return one ? QStringLiteral("Restore the picture file, or correct its path, to include it.")
                   : QStringLiteral("Restore the picture files, or correct their paths, to include them.");
    if (!faults.unencodable)
        return one ? QStringLiteral("Make the barcode smaller or the label larger to include it.")
                   : QStringLiteral("Make the barcode smaller or the label larger to include them.");
    if (!faults.larger)
        return one ? QStringLiteral("Correct the value to include it.")
                   : QStringLiteral("Correct the values to include them.");
    return QStringLiteral("Make the barcode smaller or the label larger, and correct the values, to include them.");
}

} // namespace

// `end` is not included, and a negative `first` starts at record 0. Without a job, or with an
// empty frame to measure against, nothing is reported.
std::vector<RecordNotWhole> Records_Not_Whole(const std::shared_ptr<const RecordJob>& job, int first, int end) {
    std::vector<RecordNotWhole> found;
    if (!job || job->frame.isEmpty())
        return found;
    // One maker serves the whole range. After the first record it also tells whether trying more
    // can change the answer: a design whose objects draw alike for all records is tried once, even
    // for a range of 500.
    RecordLabelMaker maker(job);
    for (int record = std::max(0, first); record < end; ++record) {
        try {
            const std::vector<SymbolNotWhole> symbols = maker.symbolsNotWhole(record);
            // What is gone is gone for every record: the first says it for them all.
            std::vector<SymbolNotWhole> gone;
            std::copy_if(symbols.begin(), symbols.end(), std::back_inserter(gone),
                         [](const SymbolNotWhole& s) { return s.sourceGone(); });
            // Replaces whatever was found so far by this one entry. A filled `gone` is how callers
            // tell this result from a list of single faulty records.
            if (!gone.empty())
                return {RecordNotWhole{record, gone.front(), gone}};
            // A record is listed once, with its first fault, however many of its objects fail. The
            // size of the list is therefore a number of records, which
            // Go_On_Without_Records_Not_Whole relies on.
            if (!symbols.empty())
                found.push_back(RecordNotWhole{record, symbols.front()});
        } catch (const std::exception& failure) {
            // A record that cannot be filled is the output's to report, as it was before.
            Show_NSLog_Message(QString::fromUtf8(failure.what()));
        }
        // Only a barcode, a picture whose file the record names, or a text holding the record's
        // value differs from record to record in whether it can be drawn whole.
        if (!maker.hasBarcodes() && !maker.hasRecordPictures() && !maker.hasRecordTexts())
            break;
    }
    return found;
}

// The numbers kept count from 0, as in the job; 1 is added only where a record is named to the
// user.
RecordsLeftOut Records_Left_Out(const std::vector<RecordNotWhole>& records) {
    RecordsLeftOut out;
    for (const RecordNotWhole& r : records)
        out.numbers.insert(r.record);
    out.faults = faultsOf(records);
    return out;
}

QString Records_Not_Whole_Text(const std::vector<RecordNotWhole>& records, bool askToGoOn) {
    const RecordFaults faults = faultsOf(records);
    // Settles singular or plural for the heading, the advice and the closing question together.
    const bool one = records.size() == 1;
    QString text = heading(faults, one) + QStringLiteral("\n");
    // With 14 faulty records the first 10 are named and the text ends in "and 4 more."
    const int named = std::min(int(records.size()), kRecordsNamed);
    for (int i = 0; i < named; ++i) {
        const RecordNotWhole& r = records[size_t(i)];
        // The three arguments are filled in with one call, so a value that itself holds "%3" is
        // shown as it is and not taken for a placeholder. The number shown matches the "Label N"
        // of the record list.
        text += QStringLiteral("\nRecord %1 \u201C%2\u201D: %3")
                    .arg(QString::number(r.record + 1), shownValue(r.symbol.value), why(r.symbol));
    }
    if (int(records.size()) > named)
        text += QStringLiteral("\nand %1 more.").arg(int(records.size()) - named);
    text += QStringLiteral("\n\n") + advice(faults, one);
    if (askToGoOn)
        text += one ? QStringLiteral("\n\nDo you want to go on without this record?")
                    : QStringLiteral("\n\nDo you want to go on without these records?");
    return text;
}

QString Sources_Gone_Text(const std::vector<SymbolNotWhole>& gone, bool opening) {
    QString text = opening ? QStringLiteral("This design uses what is not here:\n")
                           : QStringLiteral("No label can be made as the design has it:\n");
    for (const SymbolNotWhole& fault : gone) {
        QString line = Source_Fault_Text(fault);
        // The guard is needed because an empty text has no first letter to change. The full stop
        // is added below, so Source_Fault_Text has to come without one.
        if (!line.isEmpty())
            line[0] = line[0].toUpper();
        text += QStringLiteral("\n") + line + QLatin1Char('.');
    }
    text += opening ? QStringLiteral("\n\nIts labels cannot be output until these are restored, or the objects that use "
                                     "them are changed.")
                    : QStringLiteral("\n\nNothing has been output. Restore them, or change the objects that use them, "
                                     "and try again.");
    return text;
}

bool Go_On_Without_Records_Not_Whole(const std::vector<RecordNotWhole>& records, int due) {
    if (records.empty())
        return true;
    // Asked before the numbers are compared: a missing source comes as one entry for all records,
    // and counting it as one would offer to go on with the rest. It is told and refused without a
    // question.
    for (const RecordNotWhole& r : records) {
        if (r.gone.empty())
            continue;
        const QString told = Sources_Gone_Text(r.gone, false);
        Show_NSLog_Message(told);
        Show_MessageBox(told);
        return false;
    }
    Show_NSLog_Message(QStringLiteral("%1 of %2 records cannot be drawn whole on the label")
                           .arg(QString::number(records.size()), QString::number(due)));
    // `due` is the number of records asked for. With 5 of 5 faulty there is nothing left to
    // output, so the user is told and the answer is no. With 2 of 5 the user is asked, and the
    // answer decides.
    if (int(records.size()) >= due) {
        Show_MessageBox(Records_Not_Whole_Text(records, false));
        return false;
    }
    return Show_YES_NO_MessageBox(Records_Not_Whole_Text(records, true));
}

// `done` opens the sentence. "Printed" with 3 records, a missing picture and a long text gives
// "Printed without 3 records: their picture file is missing, or their text does not fit their
// box."
QString Records_Left_Out_Text(const QString& done, int count, RecordFaults why) {
    const bool one = count == 1;
    QStringList reasons;
    // Both barcode faults share one reason, so the list holds at most one entry each for barcodes,
    // pictures and texts.
    if (barcodes(why)) {
        if (!why.unencodable)
            reasons << (one ? QStringLiteral("its barcode is larger than the label")
                            : QStringLiteral("their barcode is larger than the label"));
        else if (!why.larger)
            reasons << (one ? QStringLiteral("its barcode cannot encode its value")
                            : QStringLiteral("their barcode cannot encode their value"));
        else
            reasons << (one ? QStringLiteral("its barcode is larger than the label or cannot encode its value")
                            : QStringLiteral("their barcode is larger than the label or cannot encode their value"));
    }
    if (pictures(why)) {
        // At least one picture flag is set here, so "not unreadable" means missing alone, and "not
        // missing" means unreadable alone.
        const QString state = !why.pictureUnreadable ? QStringLiteral("is missing")
                              : !why.pictureMissing  ? QStringLiteral("cannot be read")
                                                     : QStringLiteral("is missing or cannot be read");
        reasons << (one ? QStringLiteral("its picture file ") : QStringLiteral("their picture file ")) + state;
    }
    if (why.textLonger)
        reasons << (one ? QStringLiteral("its text does not fit its box")
                        : QStringLiteral("their text does not fit their box"));
    // A record is left out for some fault: none named keeps the barcode's words, as before.
    if (reasons.isEmpty())
        reasons << (one ? QStringLiteral("its barcode is larger than the label")
                        : QStringLiteral("their barcode is larger than the label"));
    const QString reason = reasons.join(QStringLiteral(", or "));
    return one ? QStringLiteral("%1 without 1 record: %2.").arg(done, reason)
               : QStringLiteral("%1 without %2 records: %3.").arg(done, QString::number(count), reason);
}
