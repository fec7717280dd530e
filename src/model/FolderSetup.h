#pragma once

// Builds the per-user folder tree and copies the seed print profile and custom stock
// into it when they are missing. Safe to run again at any time.
void Check_Path_And_Create_Files();

// Opens the help document of the resource folder, or says that it is missing or that no
// program could open it, naming where it is.
void Open_Help_File();
