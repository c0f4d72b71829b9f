// The flow commands that change what is shown and heard: "メッセージ" (19),
// "グラフィックの変更" (25) .. "BGMの再生" (35). They act on every pass
// they run. The message, effect and picture commands with "一時停止" hand
// the frame loop to the pause thread and wait inside the command; after the
// wait each removes the object it made (when it is still listed).
// The item commands 4 and 10-20 run the same bodies through
// CommandExecTable (kind k is type k + 15).
#pragma once
#include <string>

class cEdPicture;

// Puts the handlers of types 19, 25-35 into CommandExecTable.
void RegisterPresentationCommands();

// The text of the message box and report-log line when picture entry index
// cannot be loaded: the file name, or, for an entry whose file name is
// empty, the entry's number and name, so that the author sees which entry
// to mend.
std::string PictureLoadFailText(int index, const cEdPicture& entry);
