/*
 * Checks the map viewer from the address of a record to the page running in a web view. abrirMapa
 * validates and cleans the address and settles title, postal code and zoom in a VisorMapa;
 * paginaMapa writes that and the settings into HTML; escribirPaginaMapa puts the page in a file.
 * Most tests look for fragments of the HTML. The last one opens the file in the viewer program
 * against a local server, which takes the place of the map service and records what the page asks
 * of it.
 */
#include "platform/web/web_view.h"
#include "prgs/output/mapa.h"
#include "support/practica/practica.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace tavorix {
namespace {

using testing::HasSubstr;

class Mapas : public test::ConPractica {
protected:
    // Both services get a key, because abrirMapa refuses to open when the chosen one has none.
    Mapas()
    {
        app.ajustes._clavemapsgoogle = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abc";
        app.ajustes._clavemapsbing = "clave~de_bing";
    }
};

TEST_F(Mapas, OpensOnlyForARecordWithAnAddress)
{
    // Blanks, commas and the country on its own do not count as an address. The message is
    // announced to guion before the call that shows it.
    for (const char* vacia : {"", "  ", ", , , ESPAÑA", " ,ESPAÑA"}) {
        guion.espera("No hay datos de localización para mostrar en el visor de Mapas");
        EXPECT_FALSE(abrirMapa(app, {vacia, QString("37002")})) << vacia;
    }
    // The country name inside a street does not make the address empty.
    const auto espana = abrirMapa(app, {"CL ESPAÑA 5, SALAMANCA, SALAMANCA, ESPAÑA", QString("37002")});
    ASSERT_TRUE(espana);
    EXPECT_EQ(espana->titulo, "Visor Google Maps");

    const auto comillas = abrirMapa(app, {"CL \"TORO\" 21", std::nullopt});
    // Each quote becomes a blank and nothing is closed up, hence the double spaces around TORO.
    EXPECT_EQ(comillas->direccion, "CL  TORO  21");

    // An empty postal code and a missing one are different cases: the first gives 18, the second
    // 17. 99001 and 99123 give different zooms too, so the first two digits alone do not decide
    // it.
    const std::pair<std::optional<QString>, int> zooms[] = {{QString("99001"), 18},
                                                            {QString("99123"), 17},
                                                            {postalDeNumero(990), 17},
                                                            {QString(""), 18},
                                                            {std::nullopt, 17}};
    for (const auto& [postal, zoom] : zooms)
        EXPECT_EQ(abrirMapa(app, {"CL TORO", postal})->zoom, zoom)
            << postal.value_or("(ninguno)").toStdString();
    // A postal code held as a number has lost its leading zeros; postalDeNumero fills it up again
    // to five digits.
    EXPECT_EQ(abrirMapa(app, {"CL TORO", postalDeNumero(990)})->postal, "00990");

    app.ajustes._clasemaps = 1;
    EXPECT_EQ(abrirMapa(app, {"CL TORO", std::nullopt})->titulo, "Visor Bing Maps");
    // The key that counts is the one of the chosen service: the Google key is still set, yet
    // nothing opens.
    app.ajustes._clavemapsbing.clear();
    guion.espera("No se ha indicado la clave del servicio de mapas");
    EXPECT_FALSE(abrirMapa(app, {"CL TORO", std::nullopt}));
}

TEST_F(Mapas, EscapesWhatComesFromTheRecordAndTheSettings)
{
    // These values carry characters that mean something in a URL, in an HTML attribute or in a
    // script, and each place in the page needs its own way of writing them.
    app.ajustes._clavemapsgoogle = "clave&x=\"1\"";
    app.ajustes._vistamapstipo = "HYBRID\"];alert(1);//";
    // The eleven ñ are one more than the page changes, so that the limit of ten can be seen from
    // both sides.
    VisorMapa v = *abrirMapa(
        app, {"CL TORO </script><script>alert('x')</script> " + QString(11, QChar(0xF1)), std::nullopt});
    const std::string pagina = paginaMapa(app.ajustes, v).toStdString();
    EXPECT_THAT(pagina, testing::Not(HasSubstr("</script><script>alert")));
    // Two encodings are applied in turn: the key is percent-encoded for the URL, then the & that
    // separates the parameters is written as &amp; for the HTML attribute.
    EXPECT_THAT(pagina, HasSubstr("key=clave%26x%3D%221%22&amp;callback=initMap"));
    EXPECT_THAT(pagina, HasSubstr("google.maps.MapTypeId[\"ROADMAP\"]"))
        << "an unknown map type is not written";
    EXPECT_THAT(pagina, HasSubstr("nnnnnnnnnn\xC3\xB1\"")) << "ten ñ lose their tilde, the eleventh stays";
    EXPECT_THAT(pagina, HasSubstr("zoom: 17"));

    // The same VisorMapa is used again: the map type is read from the settings when the page is
    // written, not when the viewer is opened.
    app.ajustes._vistamapstipo = "HYBRID";
    EXPECT_THAT(paginaMapa(app.ajustes, v).toStdString(), HasSubstr("google.maps.MapTypeId[\"HYBRID\"]"));

    app.ajustes._clasemaps = 1;
    app.ajustes._clavemapsbing = "Ab~_\"</script>";
    v = *abrirMapa(app, {"CL TORO 21", std::nullopt});
    const std::string bing = paginaMapa(app.ajustes, v).toStdString();
    EXPECT_THAT(bing, HasSubstr("<title>Bing Maps</title>"));
    EXPECT_THAT(bing, HasSubstr("var clave = \"Ab~_\\\"\\u003c/script\\u003e\";"));
    EXPECT_THAT(bing, HasSubstr("/api/maps/mapcontrol?callback=GetMap"));
}

// The cards hand the address in capitals: the first ten capital Ñ lose their tilde as the small ones do, and
// a postal code is trimmed before it is padded.
TEST_F(Mapas, TenCapitalEnyesLoseTheirTildeAndThePostalCodeIsTrimmed)
{
    const VisorMapa v = *abrirMapa(app, {"CL " + QString(11, QChar(0xD1)), QString(" 37002 ")});
    EXPECT_EQ(v.postal, "37002");
    EXPECT_EQ(v.zoom, 18);
    EXPECT_THAT(paginaMapa(app.ajustes, v).toStdString(), HasSubstr("CL NNNNNNNNNN\xC3\x91\""));
}

TEST_F(Mapas, KeepsThePageInThisWorkstationsOwnFolder)
{
    const VisorMapa v = *abrirMapa(app, {"CL TORO 21", std::nullopt});
    // The path comes back empty when the page could not be written, so it is checked before
    // anything else relies on it.
    const QString ruta = escribirPaginaMapa(app, paginaMapa(app.ajustes, v));
    ASSERT_FALSE(ruta.isEmpty());
    EXPECT_FALSE(ruta.startsWith(app.carpetas.trabajo));
    EXPECT_TRUE(QFileInfo::exists(ruta));
    EXPECT_FALSE(QFileInfo::exists(app.carpetas.ruta("Maps.htm")));
    borrarPaginaMapa(app);
    EXPECT_FALSE(QFileInfo::exists(ruta));
}

/// A stand-in for the map service on the loopback: its script builds a map that tells the server, by the
/// pictures it asks for, what the page did with it.
class ServicioDePrueba {
public:
    // No port is given, so the system picks a free one and base() has to ask the server for it.
    ServicioDePrueba()
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time. The socket is the context of its own connection, which ends with it.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }

    QString base() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }

    // Both lists grow in order of arrival: every request as path and decoded query, and the
    // reports that the script sends as pictures.
    QStringList peticiones;
    QList<QJsonObject> informes;

private:
    // Takes what has arrived as one whole request and reads the target from its first line. The
    // script and the reports have their own paths; any other request gets an empty picture, so the
    // page is never left waiting.
    void answer(QTcpSocket* socket)
    {
        const QByteArray request = socket->readAll();
        const QUrl url(base() + QString::fromLatin1(request.split(' ').value(1)));
        peticiones.append(url.path() + '?' + url.query(QUrl::FullyDecoded));
        QByteArray body, type = "image/gif";
        if (url.path() == "/maps/api/js") {
            type = "text/javascript";
            body = script(QUrlQuery(url).queryItemValue("callback"));
        } else if (url.path() == "/informe") {
            informes.append(
                QJsonDocument::fromJson(QUrlQuery(url).queryItemValue("d", QUrl::FullyDecoded).toUtf8())
                    .object());
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    // Builds the script that stands for the map library. Its objects do nothing but report the
    // arguments they receive, and at the end it calls the callback named in the request, as the
    // page expects.
    QByteArray script(const QString& callback) const
    {
        // The callback name is written as a script string. QJsonDocument takes only arrays and
        // objects, so the name goes in as a one-item array and the brackets are cut off:
        // ["initMap"] becomes "initMap".
        return QString(R"(
(function () {
  function report(what) { new Image().src = "%1/informe?d=" + encodeURIComponent(JSON.stringify(what)); }
  window.google = { maps: {
    MapTypeId: { ROADMAP: "roadmap", SATELLITE: "satellite", HYBRID: "hybrid" },
    Geocoder: function () {
      this.geocode = function (request, answer) {
        report({ geocode: request.address });
        answer([{ geometry: { location: { lat: 40.96, lng: -5.66 } }, formatted_address: "Calle Toro, 21, Salamanca" }], "OK");
      };
    },
    Map: function (element, options) {
      report({ map: options.mapTypeId, zoom: options.zoom, width: element.offsetWidth, page: document.body.clientWidth });
      this.setCenter = function () {};
    },
    Marker: function (options) { report({ draggable: options.draggable, icon: options.icon }); },
    InfoWindow: function (options) { this.open = function () { report({ info: options.content, max: options.maxWidth }); }; }
  } };
  window[%2]();
})();
)")
            .arg(base(), QString::fromUtf8(QJsonDocument(QJsonArray{callback}).toJson(QJsonDocument::Compact))
                             .mid(1)
                             .chopped(1))
            .toUtf8();
    }

    // Declared last and so destroyed first, together with the sockets it owns, while the two lists
    // that the answers fill still exist.
    QTcpServer server_;
};

TEST_F(Mapas, RunsThePageInTheRealWebView)
{
    const QString visor = web::viewerProgram();
    if (visor.isEmpty())
        GTEST_SKIP() << "the web view is not installed";

    ServicioDePrueba servicio;
    app.ajustes._vistamapstipo = "SATELLITE";
    const VisorMapa v = *abrirMapa(app, {"CL TORO 21, SALAMANCA, ESPAÑA \"</script>", QString("37002")});
    // Both service addresses point at the local server, so the script and the marker picture are
    // asked of it.
    const QString ruta = escribirPaginaMapa(
        app, paginaMapa(app.ajustes, v, {.google = servicio.base(), .googleEstaticos = servicio.base()}));

    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("QTWEBENGINE_DISABLE_SANDBOX", "1"); // tests may run as root
    entorno.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    entorno.insert("QT_LOGGING_RULES", "qt.qpa.*=false;qt.webenginecontext.*=false");
    proceso.setProcessEnvironment(entorno);
    // What the viewer writes to its error output appears in the output of the test.
    proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proceso.start(visor, {ruta, v.titulo, v.direccion});
    ASSERT_TRUE(proceso.waitForStarted());

    // The server lives in this thread and can answer only while an event loop runs, so the wait
    // must not block. It ends with the fourth report, when the viewer exits, or after 60 seconds
    // at the latest.
    QEventLoop espera;
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        if (servicio.informes.size() >= 4 || proceso.state() == QProcess::NotRunning)
            espera.quit();
    });
    sondeo.start(50);
    QTimer::singleShot(60000, &espera, &QEventLoop::quit);
    espera.exec();
    proceso.kill();
    proceso.waitForFinished();

    ASSERT_THAT(
        servicio.peticiones,
        testing::Contains(QString("/maps/api/js?key=%1&callback=initMap").arg(app.ajustes._clavemapsgoogle)));
    // The reports come in the order in which the page works: the map, the search for the address,
    // the marker and its information window. The indexes below depend on that order.
    ASSERT_EQ(servicio.informes.size(), 4) << servicio.peticiones.join('\n').toStdString();
    EXPECT_EQ(servicio.informes[0]["map"].toString(), "satellite");
    EXPECT_EQ(servicio.informes[0]["zoom"].toInt(), 18);
    EXPECT_EQ(servicio.informes[0]["width"].toInt(), servicio.informes[0]["page"].toInt() - 18);
    // Ñ has become N and the quote a blank, which leaves two spaces. The closing tag arrives
    // whole, so its escaping in the page did not alter the address.
    EXPECT_EQ(servicio.informes[1]["geocode"].toString(), "CL TORO 21, SALAMANCA, ESPANA  </script>");
    EXPECT_FALSE(servicio.informes[2]["draggable"].toBool());
    EXPECT_EQ(servicio.informes[2]["icon"].toString(),
              servicio.base() + "/mapspro/images/stock/61-green-dot.png");
    EXPECT_EQ(servicio.informes[3]["info"].toString(), "<br>Calle Toro, 21, Salamanca<br>");
    EXPECT_EQ(servicio.informes[3]["max"].toInt(), 200);
}

} // namespace
} // namespace tavorix
