#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/Catalogue.h"
#include "windows/gui/WindowFixture.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

// The pictures of the README: the real windows, as the screen shows them, written as BMP files
// into the current folder (scripts/windows-screenshots.sh makes PNGs of them).
std::filesystem::path Folder() {
    return std::filesystem::current_path();
}

// "windows-main-window.bmp" in Japanese, "windows-main-window-en.bmp" in English.
std::filesystem::path Picture(std::string name) {
    if (CatalogueLanguage() != "ja") {
        name += "-" + std::string(CatalogueLanguage());
    }
    return Folder() / (name + ".bmp");
}

void SavePicture(HWND window, const std::filesystem::path& file) {
    ::RedrawWindow(window, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT place{};
    ::GetWindowRect(window, &place);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP picture = ::CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previous = ::SelectObject(memory, picture);
    ::BitBlt(memory, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    ::SelectObject(memory, previous);

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = -height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const int stride = (width * 3 + 3) & ~3;
    std::vector<char> pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    ::GetDIBits(memory, picture, 0, static_cast<UINT>(height), pixels.data(),
                reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    ::DeleteObject(picture);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);

    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42;
    fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
    fileHeader.bfSize = fileHeader.bfOffBits + static_cast<DWORD>(pixels.size());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    ASSERT_TRUE(out.good()) << file;
}

class Screenshots : public WindowFixture {
  protected:
    // Lets the windows paint before they are taken.
    void settle() {
        for (int round = 0; round < 10; ++round) {
            pump();
            ::Sleep(50);
        }
    }
    // Takes the picker once it has stood for half a second, then closes it with Esc.
    static void CALLBACK TakePicker(HWND, UINT, UINT_PTR timer, DWORD) {
        static int ticks = 0;
        if (++ticks < 10) {
            return;
        }
        ::KillTimer(nullptr, timer);
        SavePicture(FormWindow::Topmost(), Picture("windows-folder-picker"));
        ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
    }
};

TEST_F(Screenshots, MainWindowAndFolderPicker) {
    temp.make("base/2004");
    temp.make("base/作業");
    start();
    click(form->cmbPath(0));
    type(base());
    settle();
    SavePicture(FormWindow::WindowOf(*form), Picture("windows-main-window"));
    ::SetTimer(nullptr, 0, 50, TakePicker);
    click(form->cmdDirSearch(0));
    EXPECT_EQ(FormWindow::Topmost(), FormWindow::WindowOf(*form)) << "the picker closed";
}

TEST_F(Screenshots, MainWindowWithALabel) {
    start();
    click(form->cmbLabel);
    type("見積");
    settle();
    SavePicture(FormWindow::WindowOf(*form), Picture("windows-main-window-label"));
}

}  // namespace
}  // namespace tarvoline::test
