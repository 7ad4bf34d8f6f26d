/*
 * Checks that the path of a costs document is rebuilt from the stored file name and the second of
 * the two configured folders.
 */
#include "prgs/directory/costes.h"
#include "support/prueba.h"

namespace tavorix::test {
namespace {

TEST(DocumentoDeCostes, OnlyTheFileNameCountsWhicheverSlashTheStoredPathUses)
{
    const Carpetas carpetas{"/inicio", "/trabajo"};
    for (const char* guardado : {"C:\\Otros\\Costes 2024\\tarifa.pdf", "/home/ana/descargas/tarifa.pdf",
                                 "tarifa.pdf", "..\\..\\tarifa.pdf"})
        EXPECT_EQ(documentoDeCostes(carpetas, guardado), "/trabajo/Costes/tarifa.pdf") << guardado;
    // Text that is blank or ends in a slash names no file, so the result is empty.
    EXPECT_EQ(documentoDeCostes(carpetas, "  "), "");
    EXPECT_EQ(documentoDeCostes(carpetas, "C:\\Costes\\"), "");
}

} // namespace
} // namespace tavorix::test
