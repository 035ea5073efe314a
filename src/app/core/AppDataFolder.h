#pragma once
// The per-user data folder: INF files, exports and captures go there.
//
// On Linux it is "$XDG_DATA_HOME/Quarn/Veldo" (XDG_DATA_HOME defaulting to ~/.local/share).
// Locating and creating it never shows anything: the outcome is a status that the shell turns
// into its messages once it has a window system to show them with.

#include <string>

enum class CAppDataFolderStatus {
    Ready,      // the folder exists
    NotLocated, // neither XDG_DATA_HOME nor HOME gives a location; the path is empty
    NotCreated, // the path is known but the folder could not be made
};

// Removes spaces, tabs, carriage returns and line feeds at the end of text.
void TrimTrailingBlanks(std::string& text);

// Makes the folder and every missing folder above it. Trailing blanks and one trailing "/" are
// ignored. True when the path is, at the end, an existing folder; an empty path fails.
bool CreateFolderTree(std::string path);

// The user's data home: $XDG_DATA_HOME when set to an absolute path, else $HOME/.local/share.
// False when neither is available.
bool GetUserAppDataPath(std::string& path);

// Fills path with the per-user data folder (empty when it cannot be located) and creates it.
CAppDataFolderStatus GetAppDataFolder(std::string& path);
