// The record classes of the ten database lists: animation sets, animations,
// characters' own bitmaps, sword types, effects, character and screen
// effects, pictures, sounds and music. Other records refer to an entry by
// its 0-based index in its list. Each class stores its registered fields
// (the "from" version in the comments is the first file version holding
// the field; an older file leaves it as it was), then its own sub-lists.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/containers.h"
#include "common/record.h"

// Graphic kinds of an animation's preview (m_nSampleKind).
enum { kSampleBlock = 0, kSampleChara = 1, kSampleItem = 2, kSampleShot = 3, kSampleOwnBmp = 4 };
// Number of slots of an animation set: standing, moving, flying, flying move.
enum { kAnimeSetSlotCount = 4 };

// One frame of an animation: 3 x i32.
class cEdAnimeFrame : public cRecord {
 public:
  int32_t m_nFrame;    // bitmap cell shown, 0..299
  int32_t m_nTime;     // display time in 1/10 s, 1..9999
  int32_t m_bCommand;  // the frame runs the command

  // Frame 0, time 1, no command.
  cEdAnimeFrame();
  cEdAnimeFrame(const cEdAnimeFrame&) = default;
  cEdAnimeFrame& operator=(const cEdAnimeFrame&) = default;
  void RegisterFields(int version) override;
  void Reset();
  bool operator==(const cEdAnimeFrame& other) const;
  bool operator!=(const cEdAnimeFrame& other) const { return !(*this == other); }
};

// An animation, also a slot of an animation set: preview settings (from
// version 55), the name, then its frames.
class cEdAnime : public cRecord {
 public:
  int16_t m_nSampleGraphic;  // preview graphic number, 1..119
  uint8_t m_nSampleKind;     // preview graphic kind (kSample...), default 1
  int16_t m_nSampleFrame;    // frame offset of the preview, 0..19
  std::string m_strName;
  cVector<cEdAnimeFrame> m_vFrames;  // one default frame in a new animation

  cEdAnime();
  cEdAnime(const cEdAnime&) = default;
  cEdAnime& operator=(const cEdAnime&) = default;
  void RegisterFields(int version) override;
  // The defaults: preview kind 1, no name, one default frame.
  void Reset();
  // Fixed part, then the frames (cleared and refilled).
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
  bool operator==(const cEdAnime& other) const;
  bool operator!=(const cEdAnime& other) const { return !(*this == other); }
};

// The base animations of a character: frame shifts, the name and four
// slots "立ち", "立ち移動", "飛行", "飛行移動".
class cEdAnimeSet : public cRecord {
 public:
  int32_t m_nInvincibleShift;  // frame shift while invincible, default 4
  int32_t m_nBlockShift;       // frame shift while acting as a block, default 8
  int32_t m_nFlyShift;         // frame shift while flying (from 119)
  std::string m_strName;
  cVector<cEdAnime> m_vAnime;  // the slots

  cEdAnimeSet();
  cEdAnimeSet(const cEdAnimeSet&) = default;
  cEdAnimeSet& operator=(const cEdAnimeSet&) = default;
  void RegisterFields(int version) override;
  // Shifts 4, 8, 0; no name; four named slots with one frame each.
  void Reset();
  // Fixed part, slots, then the upgrades: below 119 and below 128 the slot
  // list becomes exactly four long; below 128 slots 2 and 3 are renamed.
  // A set of any version read with fewer than four slots gets the missing
  // ones, named.
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
  bool operator==(const cEdAnimeSet& other) const;
  bool operator!=(const cEdAnimeSet& other) const { return !(*this == other); }
};

// A character's own bitmap ("キャラの専用bmp").
class cEdBmpCharaExc : public cRecord {
 public:
  int32_t m_bNameFromFile;  // the name follows the file name (from 152, kept from 153)
  int32_t m_bLarge;         // drawn enlarged (from 172)
  int32_t m_nSize;          // cells per side when enlarged, 2..10 (from 172), default 2
  std::string m_strName;
  std::string m_strFile;

  cEdBmpCharaExc();
  cEdBmpCharaExc(const cEdBmpCharaExc&) = default;
  cEdBmpCharaExc& operator=(const cEdBmpCharaExc&) = default;
  void RegisterFields(int version) override;
  void Reset();
  // Fixed part; below 153 the name-follows-file flag becomes 0.
  void Read(FILE* fp) override;
  bool operator==(const cEdBmpCharaExc& other) const;
  bool operator!=(const cEdBmpCharaExc& other) const { return !(*this == other); }
};

// One position of a sword: 10 x i32.
class cEdSwordPos : public cRecord {
 public:
  int32_t m_nOfsX;   // dots, -320..320
  int32_t m_nOfsY;   // dots, -240..240
  int32_t m_bFlipX;  // mirror the X shift when facing right (from 138), default 1
  int32_t m_bFlipY;  // mirror the Y shift when facing right (from 138)
  int32_t m_nDir;    // attack direction, SwordDirNames
  int32_t m_nSrcX;   // source rectangle in the bitmap
  int32_t m_nSrcY;
  int32_t m_nWidth;
  int32_t m_nHeight;
  int32_t m_nTime;  // display time in 1/10 s, 0..999

  cEdSwordPos();
  cEdSwordPos(const cEdSwordPos&) = default;
  cEdSwordPos& operator=(const cEdSwordPos&) = default;
  void RegisterFields(int version) override;
  void Reset();
  bool operator==(const cEdSwordPos& other) const;
  bool operator!=(const cEdSwordPos& other) const { return !(*this == other); }
};

// A sword's two bitmaps and its positions.
class cEdSwordType : public cRecord {
 public:
  int32_t m_bNameFromFile;  // (from 151, kept from 153)
  std::string m_strName;
  std::string m_strBmpLeft;     // bitmap for facing left
  std::string m_strBmpRight;    // bitmap for facing right
  cVector<cEdSwordPos> m_vPos;  // one position with time 1 in a new sword type

  cEdSwordType();
  cEdSwordType(const cEdSwordType&) = default;
  cEdSwordType& operator=(const cEdSwordType&) = default;
  void RegisterFields(int version) override;
  void Reset();
  // Fixed part, positions; below 153 the name-follows-file flag becomes 0.
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
  bool operator==(const cEdSwordType& other) const;
  bool operator!=(const cEdSwordType& other) const { return !(*this == other); }
};

// The time a sword swing takes: the 16-bit sum of its positions' times,
// held at 9999 once it reaches 9999.
int16_t SwordTime(const cEdSwordType& sword);

// One frame of an effect: 2 x i32.
class cEdEffectFrame : public cRecord {
 public:
  int32_t m_nFrame;  // cell number, 0..640
  int32_t m_nTime;   // display time in 1/10 s, default 1

  cEdEffectFrame();
  cEdEffectFrame(const cEdEffectFrame&) = default;
  cEdEffectFrame& operator=(const cEdEffectFrame&) = default;
  void RegisterFields(int version) override;
  void Reset();
  bool operator==(const cEdEffectFrame& other) const;
  bool operator!=(const cEdEffectFrame& other) const { return !(*this == other); }
};

// An animated effect: its bitmap, cell size and frames.
class cEdEffect : public cRecord {
 public:
  int32_t m_bNameFromFile;  // (from 151, kept from 153)
  int32_t m_nCellW;         // 1..640, default 32
  int32_t m_nCellH;         // 1..480, default 32
  int32_t m_bAllowHuge;     // may be enlarged
  std::string m_strName;
  std::string m_strFile;
  cVector<cEdEffectFrame> m_vFrames;  // empty in a new effect

  cEdEffect();
  cEdEffect(const cEdEffect&) = default;
  cEdEffect& operator=(const cEdEffect&) = default;
  void RegisterFields(int version) override;
  // The fixed part's defaults; the frame list is left as it is.
  void Reset();
  // Fixed part, frames; below 153 the name-follows-file flag becomes 0.
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
  bool operator==(const cEdEffect& other) const;
  bool operator!=(const cEdEffect& other) const { return !(*this == other); }
};

// The stored layout of a character effect and of a screen effect: kind
// (1-based, 0 = none) and five parameters, then the name.
class cEdEffectKindEntry : public cRecord {
 public:
  enum { kParamCount = 5 };
  int32_t m_nType;                // default 1
  int32_t m_nParam[kParamCount];  // meaning by kind, 0..9999 each
  std::string m_strName;

  cEdEffectKindEntry();
  cEdEffectKindEntry(const cEdEffectKindEntry&) = default;
  cEdEffectKindEntry& operator=(const cEdEffectKindEntry&) = default;
  void RegisterFields(int version) override;
  void Reset();
  bool operator==(const cEdEffectKindEntry& other) const;
  bool operator!=(const cEdEffectKindEntry& other) const { return !(*this == other); }
};

// An effect on a character's picture ("キャラエフェクト"), kinds 1..16
// (CharaEffectKindNames).
class cEdCharaEffect : public cEdEffectKindEntry {};
// An effect on the whole screen ("画面エフェクト"), kinds 1..13
// (ScrEffectKindNames).
class cEdScrEffect : public cEdEffectKindEntry {};

// The stored layout of a picture, a sound and a piece of music: a name and
// a file.
class cEdFileEntry : public cRecord {
 public:
  int32_t m_bNameFromFile;  // (from 151, kept from 153)
  std::string m_strName;
  std::string m_strFile;  // picture bitmap, WAVE file, or MIDI or Ogg file

  cEdFileEntry();
  cEdFileEntry(const cEdFileEntry&) = default;
  cEdFileEntry& operator=(const cEdFileEntry&) = default;
  void RegisterFields(int version) override;
  void Reset();
  // Fixed part; below 153 the name-follows-file flag becomes 0.
  void Read(FILE* fp) override;
  bool operator==(const cEdFileEntry& other) const;
  bool operator!=(const cEdFileEntry& other) const { return !(*this == other); }
};

class cEdPicture : public cEdFileEntry {};  // "ピクチャー"
class cEdSound : public cEdFileEntry {};    // "効果音"
class cEdBgm : public cEdFileEntry {};      // "BGM"

// Name tables of the database (index = stored value). Built before main,
// never changed.
// "前", "後", "上", "下" and an empty string that ends the table.
enum { kSwordDirectionCount = 4 };
extern const cVector<std::string> SwordDirNames;
extern const cVector<std::string>& SwordDirectionNames;  // the same table
// Kinds 1..16 of character effects and 1..13 of screen effects, at index
// kind - 1.
extern const cVector<std::string> CharaEffectKindNames;
extern const cVector<std::string> ScrEffectKindNames;
// Enlarged sizes of a character's own bitmap: "×4" .. "×100" (index = size - 2).
extern const cVector<std::string> HugeSizeNames;
