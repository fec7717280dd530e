#pragma once

// The per-user folder tree as the program starts: what a restore cut short left beside the
// series folder is settled first (and where old series were kept is said, once), while nothing
// has made that folder again; then the tree and its seed files are made, and what whole-file
// writes cut short left in the program's own folders is cleared.
void Prepare_User_Folders();
