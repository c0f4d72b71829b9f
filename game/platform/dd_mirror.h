// Cell-wise mirroring of 8-bit pictures while they are copied onto a surface.
#pragma once

// Column (or row) x mirrored inside its cell of size nCell.
inline int MirrorInCell(int x, int nCell) { return nCell * (x / nCell + 1) - x % nCell - 1; }

// Copies the palette indices of a bottom-up 8-bit bitmap (nSrcStride bytes a
// row; with bTopDown a bitmap stored top row first) onto a top-down surface (nDstPitch bytes a row), reversing columns
// inside every cell of nCellW and rows inside every cell of nCellH (0 = not).
// A mirrored column at or beyond the surface width ends that row; a mirrored
// row at or beyond its height ends the copy.
void CopyIndexRows(unsigned char* dst, int nDstPitch, int nDstW, int nDstH, const unsigned char* src,
                   int nSrcStride, int nSrcW, int nSrcH, int nCellW, int nCellH, bool bTopDown = false);
