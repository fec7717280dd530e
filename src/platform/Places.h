#pragma once
// Where the program finds its shipped files and keeps the user's.
#include <QString>

namespace tw {

// The read-only folder of shipped resources: TAGWRIGHT_RESOURCES when set, else the
// installed share folder, else the source tree's resources when run from the build tree.
QString resourceFolder();
// Replaces the answer of resourceFolder() (tests point it at a fixture folder); empty restores it.
void setResourceFolderOverride(const QString& path);

// The per-user data folder (~/.local/share/Tagwright).
QString userDataFolder();

} // namespace tw
