// The record lists of the world map editor, the stage settings and the
// conversion tool: the event templates of the event palette (list 1241),
// the pages of the event dialog (1254), the background layers of the stage
// settings page 基本設定 (1222) and the files of the bitmap conversion tool
// (1328), with their row texts.
#pragma once
#include <string>

#include "editor/controls/named_list_setup.h"
#include "editor/data/stage.h"
#include "editor/data/world_map.h"

enum {
  kIdEventTemplateList = 1241,
  kIdEventPageList = 1254,
  kIdBackgroundList = 1222,
  kIdConvertFileList = 1328,
};

// "%s": the event's name.
void EventNameRowText(std::string& out, int row, const cEdWorldEvent& event);
// "ワールド番号 %d" with the page's world number.
void EventPageRowText(std::string& out, int row, const cEdWorldEventPage& page);
// "○" (shown from the start) or "‐", then " 色番号%d" (by colour) or " %s"
// with the image file.
void BackgroundRowText(std::string& out, int row, const cEdBackground& layer);
// The path as stored.
void PathRowText(std::string& out, int row, const std::string& path);

// 1 to 99 templates, numbered; explicit ids (cut, copy, paste, delete):
// inserting is the palette's (Ctrl+I 40033, "新規挿入" 40042).
cListSetup<cEdWorldEvent> EventTemplateListSetup();
// 1 to 99 pages, numbered, InitCommands(108, 115, 1, 1).
cListSetup<cEdWorldEventPage> EventPageListSetup();
// 0 to 8 layers, numbered, InitCommands(108, 115, 1, 1).
cListSetup<cEdBackground> BackgroundListSetup();
// Single selection, not numbered, 0 to 1000 (never checked), no commands.
cListSetup<std::string> ConvertFileListSetup();
