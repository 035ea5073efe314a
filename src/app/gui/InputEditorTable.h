#pragma once
// The program's input editors behind the kit's door (app/gui/kit/InputEditors.h): the shell
// knows every editor of every subsystem, the dialogs that open editors through the door know
// none of them.

// Puts each editor in its entry of the door; start-up does it before any window opens.
void ConnectInputEditors();
