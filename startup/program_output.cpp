#include "startup/program_output.h"

#include "core/app_identity.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The standard handle the process was given, or the console of the program that started it:
// a program linked for the desktop starts without either unless its output is redirected.
HANDLE output_handle(OutputStream stream)
{
    const DWORD which = stream == OutputStream::standard_output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN)
        return handle;
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return nullptr;  // ERROR_ACCESS_DENIED: already attached
    handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}
#endif

}  // namespace

void write_program_output(OutputStream stream, const QString& text)
{
#ifdef Q_OS_WIN
    HANDLE handle = output_handle(stream);
    DWORD written = 0;
    if (handle == nullptr) {
        const QString title = QString::fromLatin1(app_identity::name);
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                    reinterpret_cast<const wchar_t*>(title.utf16()),
                    MB_OK | (stream == OutputStream::standard_error ? MB_ICONERROR : MB_ICONINFORMATION));
    } else if (DWORD mode = 0; GetConsoleMode(handle, &mode)) {
        // A console takes the text as it is; the local code page may lack its Chinese.
        WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toLocal8Bit();
        WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
#else
    std::FILE* file = stream == OutputStream::standard_output ? stdout : stderr;
    std::fputs(text.toLocal8Bit().constData(), file);
    std::fflush(file);
#endif
}
