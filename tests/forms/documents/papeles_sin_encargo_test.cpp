// Papers left behind by a commission that no longer exists: the lists that number and show certificates do not
// see them.
#include "clases/pantallas/documentos.h"
#include "forms/documents/ficha_certificado.h"
#include "inicio/ventana_principal.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "support/pantallas/pantallas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace tavorix::test {
namespace {

class PapelesSinEncargo : public ConVentana {
protected:
    PapelesSinEncargo()
    {
        cargarDocumentos(app);
        // Certificate 00007 of a commission deleted long ago.
        app.db.execute(
            "INSERT INTO certific (cod_certif, cod_expte, cod_prom, tipo, asunto, contenido, efecto, "
            "localidad, fecha) VALUES ('00007', '00099', '*', 1, 'Huérfano', '', '', 'SALAMANCA', "
            "'2023-05-05')");
    }

    static void escribirEn(QWidget* caja, const QString& texto)
    {
        ASSERT_TRUE(caja);
        QTest::mouseClick(caja, Qt::LeftButton);
        if (auto* linea = qobject_cast<QLineEdit*>(caja))
            linea->selectAll();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(caja))
            memo->selectAll();
        teclear(texto);
    }

    static QLineEdit* asunto(QWidget& ficha)
    {
        QWidget* caja = ficha.findChild<QWidget*>("asunto");
        if (caja && !qobject_cast<QLineEdit*>(caja))
            return caja->findChild<QLineEdit*>();
        return qobject_cast<QLineEdit*>(caja);
    }
};

// Certificates are numbered over the list of every commission's certificates, and a certificate whose
// commission is gone is not in it: the one certificate listed is 00001, so the new one is 00002.
TEST_F(PapelesSinEncargo, ANewCertificateIsNumberedAfterTheListedOnesOnly)
{
    app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    elegirDelMenu("Documentos/Certificados - Informes/Nuevo Certificado o Informe");
    auto* ficha = abierta<FichaCertificado>();
    ASSERT_TRUE(ficha);
    QApplication::setActiveWindow(ficha->window());
    escribirEn(asunto(*ficha), "Estado de la estructura");
    escribirEn(ficha->findChild<QWidget*>("efecto"), "oportunos");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(ficha->valorSalida(), "00002");
    const auto fila = app.db.first(certific, where(certific.cod_expte, "00001"));
    ASSERT_TRUE(fila);
    EXPECT_EQ((*fila)[certific.cod_certif], "00002");
}

// The number the list offers is passed over when a certificate left behind holds it: no two certificates share
// a number.
TEST_F(PapelesSinEncargo, TheNumberOfACertificateLeftBehindIsPassedOver)
{
    app.db.execute("UPDATE certific SET cod_certif = '00002' WHERE cod_expte = '00099'");
    app.encargo = {"00001", app.db.find(encargos.codigo, "00001").value()[encargos.titulo]};
    elegirDelMenu("Documentos/Certificados - Informes/Nuevo Certificado o Informe");
    auto* ficha = abierta<FichaCertificado>();
    ASSERT_TRUE(ficha);
    QApplication::setActiveWindow(ficha->window());
    escribirEn(asunto(*ficha), "Estado de la estructura");
    escribirEn(ficha->findChild<QWidget*>("efecto"), "oportunos");
    clic(ficha->boton("Cmdaceptar1"));
    EXPECT_EQ(ficha->valorSalida(), "00003");
    EXPECT_EQ(app.db.first(certific, where(certific.cod_expte, "00099")).value()[certific.asunto], "Huérfano");
}

} // namespace
} // namespace tavorix::test
