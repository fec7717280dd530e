#pragma once
// What to do with an output file that already exists, by the job's Keep/Replace answer.
#include <QString>

// The path to write: `path` itself when nothing is there; a free "name (n).EXT", without asking,
// when what is there is a file the running export wrote (Is_File_Of_Running_Export); the
// existing entry's path when it is to be replaced (the write renames over it, so a failed write
// leaves it as it was); a free "name (n).EXT" when it is kept; empty when the file is skipped
// (answers 4 and 5, the latter also setting Stop_Processing_Now). Asks through
// Replcae_Confirm_Box unless the job's answer already holds for all files. Any thread; one
// question at a time.
QString Check_And_Show_Keep_Replace_File_Msg(const QString& path, bool show_apply_all);
