#pragma once
// Names of exported files. A name counts as taken when any entry of its folder equals it ignoring
// case, as file names are matched everywhere in the program, so the files of a batch stay apart
// when the folder is later copied to a disk that ignores case.
#include <QString>

// While one is alive (on any thread), a folder's names are read from disk once, at the first
// look, and kept current with the files exports write (Note_Exported_File): a batch of
// thousands of files would otherwise read its whole folder again for every new file. A name
// taken on disk by someone else meanwhile is still found by its exact spelling. Nests.
class ExportFolderListing {
  public:
    ExportFolderListing();
    ~ExportFolderListing();
    ExportFolderListing(const ExportFolderListing&) = delete;
    ExportFolderListing& operator=(const ExportFolderListing&) = delete;
};

// Every writer of an export file says so here once the file is in place.
void Note_Exported_File(const QString& path);

// The path of the entry of `path`'s folder whose name equals `path`'s ignoring case (the exact
// name first); empty when there is none.
QString Existing_Entry_Ignoring_Case(const QString& path);

// `path` with its extension in upper case, or, when that name is taken, the first free
// "name (n).EXT" for n from `counter` up (0 counts as 1).
QString Check_Exist_Path_and_Create_New(const QString& path, int counter);

// folder/name.file_path_ext for an export file. The name is made safe first (reserved
// characters, NUL dropped and other control characters made "_", cut on a character boundary so
// that name, " (n)" and the extension fit a file name's 255 bytes); during PDF export a name that
// is not ASCII becomes "Zelk_PDF_Label". Without `use_counter` the disk is not looked at; with it
// the counter, when above 0, is added as " (n)" and the result made free by
// Check_Exist_Path_and_Create_New. Empty when the cleaned name is empty (the caller then uses its
// own fallback name).
QString Create_And_Check_File_Name(const QString& folder, const QString& name, bool use_counter,
                                   int current_counter);
// The same with the extension of a job rather than the running export's.
QString Create_And_Check_File_Name(const QString& folder, const QString& name, bool use_counter, int current_counter,
                                   const QString& extension);
