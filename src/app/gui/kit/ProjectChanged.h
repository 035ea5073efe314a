#pragma once
// How a dialog that changed the project says so: closing the project will then ask whether to
// save it. Nothing happens while no project is open. The open document keeps the flag.

void MarkActiveDocumentChanged();
