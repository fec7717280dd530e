#pragma once
// What a paste brings into a one-line field besides the value the user meant: the line break at
// the end of a copied line, a link wrapped over two lines of an e-mail, the tab of a two-column
// signature, the no-break spaces of a web page, the direction marks of right-to-left text. The
// field shows none of them, or shows them as a blank; a link, number or address must hold none.
#include <QString>

namespace qrcontent {

// What a one-line field holds, as far as a paste into it is concerned.
enum class OneLineShape {
    Link,           // a web or app link
    Handle,         // a profile's handle or link
    Number,         // a phone number
    EmailAddress,   // an e-mail address
    PaymentAddress, // a UPI ID or a wallet address
    Code,           // a coordinate, an amount, a coupon code
    MeetingCode,    // a meeting's ID or passcode, which hold no colon: a word and colon before is a label
    Words,          // words a link carries in its query: an e-mail's subject, a payee's name
    RecordText,     // free text of a published record: a contact card's name or address
    NetworkName,    // a network's name, free text of one line
    Password,       // a network's password, which holds no tab, line break or invisible mark
};

// The value as the user meant it. Every no-break, thin or ideographic space is a plain space. The
// marks that direct text or join nothing visible (left-to-right and right-to-left marks,
// embeddings, overrides and isolates, zero-width spaces, byte-order marks) go, and so do the
// blanks, tabs and line breaks at either end. A tab or line break right after a label word and
// its colon is the blank after the label. Inside the rest, a run of tabs and line breaks is a
// plain space where the value holds a blank elsewhere ("+44 20<LF>7946 0000"), and goes where it
// holds none: a host, handle, ID or address wrapped over two lines. A number keeps a mark inside
// it, which its kind refuses rather than dial another number, has its digits of any script read
// as ASCII digits and its dashes as "-", loses a label pasted before it, and loses the trunk
// "(0)" after its country code. An e-mail address loses its label, and the name before it in
// angle brackets ("Ann <ann@example.com>"); a meeting's ID or passcode loses its label
// ("Passcode: abc123"). A link loses the words, brackets, quotes and bullet round it
// (linkAlone), and so does a handle (handleAlone). Words keep every blank and mark as typed: only
// the tabs and line breaks at their ends go, and a run of them inside is one blank, as the field
// shows it. The free text of a record keeps its blanks and what it holds inside, and loses the
// tabs, line breaks and invisible marks at its ends, as a spreadsheet's cell copy brings them; a
// no-break space in it is a blank. A network's name and password are one cell of a table: they
// lose the same at their ends, a password its invisible marks anywhere and its no-break spaces at
// its ends too (a passphrase is printable ASCII, and a web page's or a mail's copy brings them).
// A label before a tab or line break goes ("Password:<tab>Tr0ub4dor&3"); any other tab or line
// break inside parts two cells, which are kept apart by a blank, never glued, for the form to
// refuse (holdsTwoValues). A password keeps every plain blank, at its ends too.
QString oneLineValue(const QString& typed, OneLineShape shape);

// Whether the field holds two values, each on a line of its own, as a paste of two lines gives
// them: a later line that begins a link of its own (a scheme, "www.", "@" before a handle), a
// number in international form, an address beside another one; or lines that are each whole
// (host names alone, numbers of seven digits or more, wallet addresses of 26 characters or more).
// A network's name or password holds two when a tab or line break parts two cells in it, after a
// label before the first is left out.
bool holdsTwoValues(const QString& typed, OneLineShape shape);

} // namespace qrcontent
