// The two fatal reports that end the program through the main window's
// close handling (the Editor asks "終了しますか？" first).
#pragma once

// "メモリが不足しています！" in an error box, then a posted close request.
void OutOfMemory();
// "システムリソース不足です！", then a posted close request.
void OutOfResources();
