#include "inicio/aplicacion.h"
#include "support/proceso.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

// The program's own application object, as the user runs it: an error that no screen handles is shown as the
// program shows it, through the messages the run answers.
int main(int argc, char** argv)
{
    const QTemporaryDir home;
    tavorix::test::prepararProceso(home);
    testing::InitGoogleMock(&argc, argv);
    tavorix::Aplicacion application(argc, argv);
    tavorix::test::prepararIconos();
    return RUN_ALL_TESTS();
}
