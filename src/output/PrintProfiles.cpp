#include "output/PrintProfiles.h"

#include "model/Globals.h"
#include "output/StringListFiles.h"

QStringList Print_Profile_Names() {
    return Zlk_Names_In(print_profile_path);
}

bool Print_Profile_Exists(const QString& name) {
    return Zlk_Listed(print_profile_path, name);
}

QString Print_Profile_Path(const QString& name) {
    return Zlk_Path(print_profile_path, name);
}

std::optional<QStringList> Read_Print_Profile(const QString& name) {
    return Read_Zlk_Strings(print_profile_path, name, kPrintProfileFields);
}

bool Write_Print_Profile(const QString& name, const QStringList& fields, QString* error) {
    return Write_Zlk_Strings(print_profile_path, name, fields, error);
}

void Delete_Print_Profile(const QString& name) {
    Delete_Zlk(print_profile_path, name);
}
