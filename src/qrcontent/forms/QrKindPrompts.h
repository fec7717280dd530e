#pragma once
// The prompts and captions the forms show for each content kind, shared by both hosts.
#include <QString>

// The prompt of a kind of the text form; empty for a kind of another form.
QString Qr_Text_Kind_Prompt(const QString& kind);
// The prompt of a profile-link kind; empty for any other kind.
QString Qr_Profile_Kind_Prompt(const QString& kind);

// The note and the two captions of a message kind; empty texts for any other kind.
struct QrMessageCaptions {
    QString note, number, message;
};
QrMessageCaptions Qr_Message_Kind_Captions(const QString& kind);
