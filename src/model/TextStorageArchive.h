#pragma once
// A text storage in the two archive forms: an object nested in a graphic's keyed archive,
// and the sequential archive data of a text object's property dictionary.
#include "model/TextStorage.h"
#include "platform/KeyedArchive.h"

#include <QByteArray>
#include <optional>

inline const QString TextStorageClassName = QStringLiteral("TextStorage");

tw::KeyedArchiver Keyed_Archive_Of_Text(const TextStorage& text);
// Nothing unless the object is an archived text storage whose values have the types written;
// a missing value reads as zero or empty.
std::optional<TextStorage> Text_From_Keyed_Archive(const tw::KeyedUnarchiver& object);

QByteArray Sequential_Archive_Data_Of_Text(const TextStorage& text);
// Nothing unless the data is a sequential archive of a text storage.
std::optional<TextStorage> Text_From_Sequential_Archive_Data(const QByteArray& data);
