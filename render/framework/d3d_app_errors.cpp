/*
 * Turns numeric DirectDraw and Direct3D results into readable text and keeps the latest failure
 * message for the application to show. A failing call usually looks up the description of its
 * code, passes it as an argument to the message formatter, and returns 0; the application then
 * fetches the finished text. The table is constant, while the message buffer is one shared piece
 * of storage that each new message overwrites. The numeric last error is separate: recording a
 * message does not touch it, so the two can describe different events.
 */
#include "render/framework/d3d_app_errors.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

// The Direct3D device code stores each result it checks here, success included, so a later good
// call puts it back to 0. Failures found by the framework's own checks, such as a mode number out
// of range, record only text and leave this value as it was. Read it straight after the call of
// interest, and use the message text to learn why a framework call returned 0.
uint32_t D3DAppLastError = 0;

namespace {

// Empty until the first message is recorded, and not cleared by later successes: an old message
// stays until another replaces it. Its text therefore means something only after a call has
// returned 0. The size must match the local buffer in D3DAppSetErrorString, which is copied over
// it whole.
char LastErrorString[256] = "";

// Every code the framework can name. Codes not listed here are reported as
// "Unrecognized error value.".
constexpr D3DAppErrorText kErrorTable[] = {
    // Success and the general COM codes.
    {0x00000000, "DD_OK", "No error."},
    {0x80004001, "E_NOTIMPL", "Action not supported."},
    {0x80004005, "E_FAIL", "Generic failure."},
    {0x8007000E, "E_OUTOFMEMORY", "DirectDraw does not have enough memory to perform the operation."},
    {0x80070057, "E_INVALIDARG", "One or more of the parameters passed to the function are incorrect."},

    // DirectDraw.
    {0x88760005, "DDERR_ALREADYINITIALIZED", "This object is already initialized."},
    {0x8876000A, "DDERR_CANNOTATTACHSURFACE", "This surface can not be attached to the requested surface."},
    {0x88760014, "DDERR_CANNOTDETACHSURFACE", "This surface can not be detached from the requested surface."},
    {0x88760028, "DDERR_CURRENTLYNOTAVAIL", "Support is currently not available."},
    {0x88760037, "DDERR_EXCEPTION", "An exception was encountered while performing the requested operation."},
    {0x8876005A, "DDERR_HEIGHTALIGN", "Height of rectangle provided is not a multiple of required alignment."},
    {0x8876005F, "DDERR_INCOMPATIBLEPRIMARY", "Unable to match primary surface creation request with existing primary surface."},
    {0x88760064, "DDERR_INVALIDCAPS", "One or more of the caps bits passed to the callback are incorrect."},
    {0x8876006E, "DDERR_INVALIDCLIPLIST", "DirectDraw does not support the provided cliplist."},
    {0x88760078, "DDERR_INVALIDMODE", "DirectDraw does not support the requested mode."},
    {0x88760082, "DDERR_INVALIDOBJECT", "DirectDraw received a pointer that was an invalid DIRECTDRAW object."},
    {0x88760091, "DDERR_INVALIDPIXELFORMAT", "The pixel format was invalid as specified."},
    {0x88760096, "DDERR_INVALIDRECT", "Rectangle provided was invalid."},
    {0x887600A0, "DDERR_LOCKEDSURFACES", "Operation could not be carried out because one or more surfaces are locked."},
    {0x887600AA, "DDERR_NO3D", "There is no 3D present."},
    {0x887600B4, "DDERR_NOALPHAHW", "Operation could not be carried out because there is no alpha accleration hardware present or available."},
    {0x887600CD, "DDERR_NOCLIPLIST", "No cliplist available."},
    {0x887600D2, "DDERR_NOCOLORCONVHW", "Operation could not be carried out because there is no color conversion hardware present or available."},
    {0x887600D4, "DDERR_NOCOOPERATIVELEVELSET", "Create function called without DirectDraw object method SetCooperativeLevel being called."},
    {0x887600D7, "DDERR_NOCOLORKEY", "Surface doesn't currently have a color key."},
    {0x887600DC, "DDERR_NOCOLORKEYHW", "Operation could not be carried out because there is no hardware support of the destination color key."},
    {0x887600E1, "DDERR_NODIRECTDRAWSUPPORT", "No DirectDraw support possible with current display driver."},
    {0x887600E6, "DDERR_NOEXCLUSIVEMODE", "Operation requires the application to have exclusive mode but the application does not have exclusive mode."},
    {0x887600F0, "DDERR_NOFLIPHW", "Flipping visible surfaces is not supported."},
    {0x887600FA, "DDERR_NOGDI", "There is no GDI present."},
    {0x887600FF, "DDERR_NOMIRRORHW", "Operation could not be carried out because there is no hardware present or available for mirroring."},
    {0x88760104, "DDERR_NOTFOUND", "Requested item was not found."},
    {0x88760118, "DDERR_NOOVERLAYHW", "Operation could not be carried out because there is no overlay hardware present or available."},
    {0x88760122, "DDERR_NORASTEROPHW", "Operation could not be carried out because there is no appropriate raster op hardware present or available."},
    {0x88760136, "DDERR_NOROTATIONHW", "Operation could not be carried out because there is no rotation hardware present or available."},
    {0x8876013C, "DDERR_NOSTRETCHHW", "Operation could not be carried out because there is no hardware support for stretching."},
    {0x8876013D, "DDERR_NOT4BITCOLOR", "DirectDrawSurface is not in 4 bit color palette and the requested operation requires 4 bit color palette."},
    {0x88760140, "DDERR_NOT8BITCOLOR", "DirectDrawSurface is not in 8 bit color mode and the requested operation requires 8 bit color."},
    {0x8876014A, "DDERR_NOTEXTUREHW", "Operation could not be carried out because there is no texture mapping hardware present or available."},
    {0x8876014F, "DDERR_NOVSYNCHW", "Operation could not be carried out because there is no hardware support for vertical blank synchronized operations."},
    {0x88760154, "DDERR_NOZBUFFERHW", "Operation could not be carried out because there is no hardware support for zbuffer blitting."},
    {0x8876015E, "DDERR_NOZOVERLAYHW", "Overlay surfaces could not be z layered based on their BltOrder because the hardware does not support z layering of overlays."},
    {0x88760168, "DDERR_OUTOFCAPS", "The hardware needed for the requested operation has already been allocated."},
    {0x8876017C, "DDERR_OUTOFVIDEOMEMORY", "DirectDraw does not have enough memory to perform the operation."},
    {0x8876017E, "DDERR_OVERLAYCANTCLIP", "The hardware does not support clipped overlays."},
    {0x88760180, "DDERR_OVERLAYCOLORKEYONLYONEACTIVE", "Can only have ony color key active at one time for overlays."},
    {0x88760183, "DDERR_PALETTEBUSY", "Access to this palette is being refused because the palette is already locked by another thread."},
    {0x88760190, "DDERR_COLORKEYNOTSET", "No src color key specified for this operation."},
    {0x8876019A, "DDERR_SURFACEALREADYATTACHED", "This surface is already attached to the surface it is being attached to."},
    {0x887601A4, "DDERR_SURFACEALREADYDEPENDENT", "This surface is already a dependency of the surface it is being made a dependency of."},
    {0x887601AE, "DDERR_SURFACEBUSY", "Access to this surface is being refused because the surface is already locked by another thread."},
    {0x887601B8, "DDERR_SURFACEISOBSCURED", "Access to surface refused because the surface is obscured."},
    {0x887601C2, "DDERR_SURFACELOST", "Access to this surface is being refused because the surface memory is gone. The DirectDrawSurface object representing this surface should have Restore called on it."},
    {0x887601CC, "DDERR_SURFACENOTATTACHED", "The requested surface is not attached."},
    {0x887601D6, "DDERR_TOOBIGHEIGHT", "Height requested by DirectDraw is too large."},
    {0x887601E0, "DDERR_TOOBIGSIZE", "Size requested by DirectDraw is too large, but the individual height and width are OK."},
    {0x887601EA, "DDERR_TOOBIGWIDTH", "Width requested by DirectDraw is too large."},
    {0x887601FE, "DDERR_UNSUPPORTEDFORMAT", "FOURCC format requested is unsupported by DirectDraw."},
    {0x88760208, "DDERR_UNSUPPORTEDMASK", "Bitmask in the pixel format requested is unsupported by DirectDraw."},
    {0x88760219, "DDERR_VERTICALBLANKINPROGRESS", "Vertical blank is in progress."},
    {0x8876021C, "DDERR_WASSTILLDRAWING", "Informs DirectDraw that the previous Blt which is transfering information to or from this Surface is incomplete."},
    {0x88760230, "DDERR_XALIGN", "Rectangle provided was not horizontally aligned on required boundary."},
    {0x88760231, "DDERR_INVALIDDIRECTDRAWGUID", "The GUID passed to DirectDrawCreate is not a valid DirectDraw driver identifier."},
    {0x88760232, "DDERR_DIRECTDRAWALREADYCREATED", "A DirectDraw object representing this driver has already been created for this process."},
    {0x88760233, "DDERR_NODIRECTDRAWHW", "A hardware-only DirectDraw object creation was attempted but the driver did not support any hardware."},
    {0x88760234, "DDERR_PRIMARYSURFACEALREADYEXISTS", "This process already has created a primary surface."},
    {0x88760235, "DDERR_NOEMULATION", "Software emulation not available."},
    {0x88760236, "DDERR_REGIONTOOSMALL", "Region passed to Clipper::GetClipList is too small."},
    {0x88760237, "DDERR_CLIPPERISUSINGHWND", "An attempt was made to set a cliplist for a clipper object that is already monitoring an hwnd."},
    {0x88760238, "DDERR_NOCLIPPERATTACHED", "No clipper object attached to surface object."},
    {0x88760239, "DDERR_NOHWND", "Clipper notification requires an HWND or no HWND has previously been set as the CooperativeLevel HWND."},
    {0x8876023A, "DDERR_HWNDSUBCLASSED", "HWND used by DirectDraw CooperativeLevel has been subclassed, this prevents DirectDraw from restoring state."},
    {0x8876023B, "DDERR_HWNDALREADYSET", "The CooperativeLevel HWND has already been set. It can not be reset while the process has surfaces or palettes created."},
    {0x8876023C, "DDERR_NOPALETTEATTACHED", "No palette object attached to this surface."},
    {0x8876023D, "DDERR_NOPALETTEHW", "No hardware support for 16 or 256 color palettes."},
    {0x8876023E, "DDERR_BLTFASTCANTCLIP", "If a clipper object is attached to the source surface passed into a BltFast call."},
    {0x8876023F, "DDERR_NOBLTHW", "No blitter."},
    {0x88760240, "DDERR_NODDROPSHW", "No DirectDraw ROP hardware."},
    {0x88760241, "DDERR_OVERLAYNOTVISIBLE", "GetOverlayPosition called on a hidden overlay."},
    {0x88760242, "DDERR_NOOVERLAYDEST", "GetOverlayPosition called on an overlay that UpdateOverlay has never been called on to establish a destination."},
    {0x88760243, "DDERR_INVALIDPOSITION", "The position of the overlay on the destination is no longer legal for that destination."},
    {0x88760244, "DDERR_NOTAOVERLAYSURFACE", "Overlay member called for a non-overlay surface."},
    {0x88760245, "DDERR_EXCLUSIVEMODEALREADYSET", "An attempt was made to set the cooperative level when it was already set to exclusive."},
    {0x88760246, "DDERR_NOTFLIPPABLE", "An attempt has been made to flip a surface that is not flippable."},
    {0x88760247, "DDERR_CANTDUPLICATE", "Can't duplicate primary and 3D surfaces, or surfaces that are implicitly created."},
    {0x88760248, "DDERR_NOTLOCKED", "Surface was not locked. An attempt to unlock a surface that was not locked at all, or by this process, has been attempted."},
    {0x88760249, "DDERR_CANTCREATEDC", "Windows can not create any more DCs."},
    {0x8876024A, "DDERR_NODC", "No DC was ever created for this surface."},
    {0x8876024B, "DDERR_WRONGMODE", "This surface can not be restored because it was created in a different mode."},
    {0x8876024C, "DDERR_IMPLICITLYCREATED", "This surface can not be restored because it is an implicitly created surface."},
    {0x8876024D, "DDERR_NOTPALETTIZED", "The surface being used is not a palette-based surface."},

    // Direct3D immediate mode: the text is the code's own name.
    {0x887602BC, "D3DERR_BADMAJORVERSION", "D3DERR_BADMAJORVERSION"},
    {0x887602BD, "D3DERR_BADMINORVERSION", "D3DERR_BADMINORVERSION"},
    {0x887602C6, "D3DERR_EXECUTE_CREATE_FAILED", "D3DERR_EXECUTE_CREATE_FAILED"},
    {0x887602C7, "D3DERR_EXECUTE_DESTROY_FAILED", "D3DERR_EXECUTE_DESTROY_FAILED"},
    {0x887602C8, "D3DERR_EXECUTE_LOCK_FAILED", "D3DERR_EXECUTE_LOCK_FAILED"},
    {0x887602C9, "D3DERR_EXECUTE_UNLOCK_FAILED", "D3DERR_EXECUTE_UNLOCK_FAILED"},
    {0x887602CA, "D3DERR_EXECUTE_LOCKED", "D3DERR_EXECUTE_LOCKED"},
    {0x887602CB, "D3DERR_EXECUTE_NOT_LOCKED", "D3DERR_EXECUTE_NOT_LOCKED"},
    {0x887602CC, "D3DERR_EXECUTE_FAILED", "D3DERR_EXECUTE_FAILED"},
    {0x887602CD, "D3DERR_EXECUTE_CLIPPED_FAILED", "D3DERR_EXECUTE_CLIPPED_FAILED"},
    {0x887602D0, "D3DERR_TEXTURE_NO_SUPPORT", "D3DERR_TEXTURE_NO_SUPPORT"},
    {0x887602D1, "D3DERR_TEXTURE_CREATE_FAILED", "D3DERR_TEXTURE_CREATE_FAILED"},
    {0x887602D2, "D3DERR_TEXTURE_DESTROY_FAILED", "D3DERR_TEXTURE_DESTROY_FAILED"},
    {0x887602D3, "D3DERR_TEXTURE_LOCK_FAILED", "D3DERR_TEXTURE_LOCK_FAILED"},
    {0x887602D4, "D3DERR_TEXTURE_UNLOCK_FAILED", "D3DERR_TEXTURE_UNLOCK_FAILED"},
    {0x887602D5, "D3DERR_TEXTURE_LOAD_FAILED", "D3DERR_TEXTURE_LOAD_FAILED"},
    {0x887602D7, "D3DERR_TEXTURELOCKED", "D3DERR_TEXTURELOCKED"},
    {0x887602D8, "D3DERR_TEXTURE_NOT_LOCKED", "D3DERR_TEXTURE_NOT_LOCKED"},
    {0x887602DA, "D3DERR_MATRIX_CREATE_FAILED", "D3DERR_MATRIX_CREATE_FAILED"},
    {0x887602DB, "D3DERR_MATRIX_DESTROY_FAILED", "D3DERR_MATRIX_DESTROY_FAILED"},
    {0x887602DC, "D3DERR_MATRIX_SETDATA_FAILED", "D3DERR_MATRIX_SETDATA_FAILED"},
    {0x887602DE, "D3DERR_SETVIEWPORTDATA_FAILED", "D3DERR_SETVIEWPORTDATA_FAILED"},
    {0x887602E4, "D3DERR_MATERIAL_CREATE_FAILED", "D3DERR_MATERIAL_CREATE_FAILED"},
    {0x887602E5, "D3DERR_MATERIAL_DESTROY_FAILED", "D3DERR_MATERIAL_DESTROY_FAILED"},
    {0x887602E6, "D3DERR_MATERIAL_SETDATA_FAILED", "D3DERR_MATERIAL_SETDATA_FAILED"},
    {0x887602EE, "D3DERR_LIGHT_SET_FAILED", "D3DERR_LIGHT_SET_FAILED"},

    // Retained mode: the text is the code's own name, but for the missing file.
    {0x8876030D, "D3DRMERR_BADOBJECT", "D3DRMERR_BADOBJECT"},
    {0x8876030E, "D3DRMERR_BADTYPE", "D3DRMERR_BADTYPE"},
    {0x8876030F, "D3DRMERR_BADALLOC", "D3DRMERR_BADALLOC"},
    {0x88760310, "D3DRMERR_FACEUSED", "D3DRMERR_FACEUSED"},
    {0x88760311, "D3DRMERR_NOTFOUND", "D3DRMERR_NOTFOUND"},
    {0x88760312, "D3DRMERR_NOTDONEYET", "D3DRMERR_NOTDONEYET"},
    {0x88760313, "D3DRMERR_FILENOTFOUND", "The file was not found."},
    {0x88760314, "D3DRMERR_BADFILE", "D3DRMERR_BADFILE"},
    {0x88760315, "D3DRMERR_BADDEVICE", "D3DRMERR_BADDEVICE"},
    {0x88760316, "D3DRMERR_BADVALUE", "D3DRMERR_BADVALUE"},
    {0x88760317, "D3DRMERR_BADMAJORVERSION", "D3DRMERR_BADMAJORVERSION"},
    {0x88760318, "D3DRMERR_BADMINORVERSION", "D3DRMERR_BADMINORVERSION"},
    {0x88760319, "D3DRMERR_UNABLETOEXECUTE", "D3DRMERR_UNABLETOEXECUTE"},
};

}  // namespace

// Gives read access to all rows, for callers that need a code's symbolic name as well as its text.
// The count must point to a real integer, since it is written without a check. The rows are
// constant and live as long as the program, so the caller frees nothing.
const D3DAppErrorText* D3DAppErrorTable(int* count) {
  *count = static_cast<int>(sizeof(kErrorTable) / sizeof(kErrorTable[0]));
  // The count above comes from the array's own size, so a row added to the table is included
  // without any other change.
  return kErrorTable;
}

// Finds the description by exact match on the whole 32-bit code; for example 0x88760078 gives
// "DirectDraw does not support the requested mode." The parameter is unsigned because failure
// codes have the top bit set, so signed results are cast first, as the device code does. The text
// cannot be traced back to one code: 0x8007000E and 0x8876017C share the same sentence.
const char* D3DAppErrorToString(uint32_t code) {
  // A plain scan from the top, so rows may stand in any order; if a code were listed twice, the
  // first row would win. The cost is small because lookups belong to error paths.
  for (const D3DAppErrorText& row : kErrorTable) {
    // Returns the description and not the symbolic name, though for most Direct3D rows the two are
    // the same. The pointer leads to constant text that stays valid and must not be freed.
    if (row.Code == code) return row.Text;
  }
  // An unknown code still gives a real string and never null, so callers can pass the result
  // straight to a %s. The number itself is lost here; a caller that wants it in the message must
  // print it.
  return "Unrecognized error value.";
}

// Formats a message printf-style, ends it with a line break and makes it the current error text.
// For mode 7 out of range the result is "SetDisplayMode to mode 7 failed", a newline, the
// description of 0x88760078 and the final line break. The arguments must match the format exactly.
// Outside text belongs in an argument, not in the format, where a percent sign would be read as a
// conversion.
void D3DAppSetErrorString(const char* format, ...) {
  // The message is built here first and not in LastErrorString, so the current error text may
  // itself be one of the arguments: it is read completely before being overwritten.
  char text[256];
  va_list args;
  va_start(args, format);
  // The limit of 254 counts the terminator, so at most 253 characters are kept and two bytes stay
  // free for the line break. A message of 300 characters is cut to 253; with the break it has 255,
  // and the terminator takes the last of the 256 bytes. Raising the limit or lengthening the
  // ending without enlarging the buffer would write past its end.
  std::vsnprintf(text, 254, format, args);
  // Must pair with va_start in this same function before it returns.
  va_end(args);
  // Appended after the cut, so even a shortened message ends with a line break. Formats that
  // already end in a newline get this one as well.
  std::strcat(text, "\r\n");
  // Copies all 256 bytes, terminator included; whatever lies behind the terminator is not part of
  // the text. The length comes from the local buffer, so shrinking LastErrorString alone would
  // make this overrun it.
  std::memcpy(LastErrorString, text, sizeof(text));
}

// Hands out the shared buffer itself, not a copy. The pointer is never null and stays valid, but
// the next recorded message changes the text behind it, so a caller that wants to keep a message
// must copy it before making further framework calls. Reading does not clear it.
const char* D3DAppLastErrorString() { return LastErrorString; }
