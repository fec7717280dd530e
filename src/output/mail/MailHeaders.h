#pragma once
// Header lines of an outgoing message as mail servers and mail readers take them: a text the
// user typed is folded onto continuation lines (each line within 78 characters where it can be,
// never past 998) and, where it is not plain ASCII, written as RFC 2047 encoded-words of at most
// 75 characters; an attachment's name is a parameter by RFC 2231. A fold is CR LF and a blank,
// which a reader removes again.
#include <QByteArray>
#include <QString>

// "Name: text" for an unstructured header (the subject). The text holds no line break or other
// control character (the sender refuses such a text before it gets here).
QByteArray Mail_Text_Header(const QByteArray& name, const QString& text);

// "Content-Disposition: attachment; ..." naming the attachment `fileName`: a quoted name where it
// is plain ASCII that needs no escape and fits the line, its percent-encoded UTF-8 in RFC 2231
// continuations otherwise.
QByteArray Mail_Attachment_Disposition(const QString& fileName);
