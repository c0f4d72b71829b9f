// The data files of a new project, written by the generator of the demo
// project (and usable by any tool that makes a project folder), and the
// copy of default\ to data\ both programs make at start when data\ is
// missing. Neither touches a program's global data objects, so the Game
// links this file as well as the Editor.
#pragma once

// Writes into folder (a project folder; "" or "." for the current one) the
// data files a new project starts with, each to data\ and to default\:
// GValInfo.dat (256 empty names), the ten database files, System.dat,
// CommonPalette.nwyle, PrjOption.dat, WorldMap.dat and the template stage
// vesk\Default.vesk_421; plus a small playable stage data\vesk\Demo.vesk_421
// (a floor of blocks and the hero). Creates the folders it needs. The
// program's global data objects are not touched. 1 when every file was
// written, else 0.
int WriteDefaultProject(const char* folder);

// 1 when data\ exists, or default\ exists and the user agrees to copy it
// there ("データが存在しません！デフォルトデータを作成しますか？\n") and the copy
// succeeds; 0 otherwise (a partial copy is removed again). owner: the
// window that owns the question (may be null).
int CreateDefaultData(void* owner);
