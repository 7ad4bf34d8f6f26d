/*
 * Runs the GoogleTest suite under one QApplication, with a temporary directory that lives until
 * main returns.
 */
#include "support/proceso.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    tavorix::test::prepararProceso(home);
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    tavorix::test::prepararIconos();
    return RUN_ALL_TESTS();
}
