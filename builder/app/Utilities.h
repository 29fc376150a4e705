// The builder's small shared functions: fonts from their description, the room a text takes,
// bitmaps drawn with a transparent colour, message boxes over the main window, file existence and
// keeping windows on the screen.
#pragma once

#include "CDC.h"
#include "CWnd.h"

// Bits of a font's style value.
enum FontStyle { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8 };

// An otherwise empty logical font of the face, with the height of nPointSize points on the screen.
void MakeLogFont(LOGFONTA& lf, LPCSTR lpszFaceName, int nPointSize, int nStyle);

// The room the text takes in the font on the window, with a character's width to spare; (0, 0)
// when the window gives no device context.
CSize GetTextSize(CWnd* pWnd, CFont* pFont, LPCSTR lpszText);

// Draws the bitmap at (x, y) leaving the target's pixels where the bitmap has the transparent
// colour; the bitmap itself is unchanged afterwards.
void DrawTransparentBitmap(CDC* pDC, CBitmap* pBitmap, short x, short y, COLORREF crTransparent);

// Message boxes owned by the main window (none before it exists); they return the box's answer.
int ShowMessage(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);
// The same in UTF-16, for a text that names what the program's developer wrote in any letters.
int ShowWideMessage(LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nType);
// The format is the program's own and takes one, or two, texts; a result longer than the box's
// 255 characters is cut and ends with "...".
int ShowMessageFmt(LPCSTR lpszFormat, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);
int ShowMessageFmt2(LPCSTR lpszFormat, LPCSTR lpszText1, LPCSTR lpszText2, LPCSTR lpszCaption, UINT nType);

// True when a file (not a folder) of that path exists, however long the path.
bool FileExists(LPCSTR lpszPath);

// Moves the window, without sizing or activating it, so that no edge sticks out of the primary
// screen; a window that lies on the screen stays where it is.
void KeepWindowOnScreen(CWnd* pWnd);
