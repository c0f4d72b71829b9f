// What the stage's display objects (texts, effects, pictures) ask of the
// display. The Windows part (display_objects_win32.cpp) measures with font
// slot 1, renders and blits; the native part (display_objects_native.cpp)
// keeps plain surface records and writes what would be drawn into the
// play draw record ("text x y", "box x y w h", "icon k x y", "effect n f x y",
// "picture b x y").
#pragma once
#include <string>

struct DDSURFACEDATA;
struct DDSURFACEDESCRIPTOR;
class cTextObj;
class cEffectObj;
class cPictureObj;

// Extent of a message text with font slot 1 (without the 2-dot frame).
void MessageTextExtent(const std::string& text, int* width, int* height);
// Appends a text surface of that size to TextSurfaces (and its descriptor to
// TextSurfaceDescs); false when it could not be created.
bool CreateTextSurface(int width, int height, DDSURFACEDATA** surface, DDSURFACEDESCRIPTOR** desc);
// Releases a text surface and removes it and its descriptor from the lists.
void RemoveTextSurface(DDSURFACEDATA* surface);
// Draws the object's text box into its surface.
void RenderText(cTextObj& text);
// 1 once after the text surfaces were restored from a loss (the report is
// cleared by the call that reads it).
int TakeTextSurfacesRestored();
// The steps of cTextObj::Draw on the back buffer.
void DrawTextSurface(cTextObj& text, int x, int y);
void DrawTextFrame(int x, int y, int w, int h);
void DrawTextIcon(cTextObj& text, int x, int y);

// One frame of an effect object at screen (x, y).
void DrawEffectFrame(cEffectObj& effect, int frame, int x, int y);
// A picture object from PictureSurfaces[b] at screen (x, y).
void DrawPictureSurface(cPictureObj& picture, int b, int x, int y);
// Appends the bitmap of a picture file to PictureSurfaces (and its
// descriptor); false with nothing appended when it cannot be read.
bool LoadPictureSurface(const std::string& path, int* width, int* height);
// Releases PictureSurfaces[b] and removes it and its descriptor.
void RemovePictureSurface(int b);
