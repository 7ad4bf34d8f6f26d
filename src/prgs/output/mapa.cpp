/*
 * Turns a record's address into an HTML page that a map viewer can show. abrirMapa checks the
 * request and the settings and fills a VisorMapa, paginaMapa builds the Google or Bing page from
 * it, and escribirPaginaMapa stores that under a fixed name, by which borrarPaginaMapa finds it
 * again. The address is looked up by the script in the page when it loads, not by this code. Text
 * goes into the page through the escape that fits its spot: script literal, URL parameter or HTML
 * attribute.
 */
#include "prgs/output/mapa.h"

#include "platform/os/paths.h"
#include "prgs/entorno.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace tavorix {

namespace {

constexpr auto archivoPagina = "Maps.htm";

/// A JavaScript string literal that cannot end the script it stands in.
QString literal(const QString& texto)
{
    // The text travels in an array of one and the brackets are then cut off: ["Calle Mayor"]
    // leaves "Calle Mayor" with its quotes, any inner quotes, backslashes and line breaks being
    // escaped already.
    QString json = QString::fromUtf8(QJsonDocument(QJsonArray{texto}).toJson(QJsonDocument::Compact));
    json = json.mid(1, json.size() - 2);
    // JSON lets these characters stand, but a closing script tag in the text would end the script,
    // and U+2028 and U+2029 end a line in older JavaScript. The escaped forms read back as the
    // same characters.
    return json.replace("<", "\\u003c")
        .replace(">", "\\u003e")
        .replace("&", "\\u0026")
        .replace(QChar(0x2028), "\\u2028")
        .replace(QChar(0x2029), "\\u2029");
}

QString parametro(const QString& valor)
{
    // Keeps a & or = in the value from starting another query parameter.
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

QString atributo(const QString& valor)
{
    return valor.toHtmlEscaped();
}

/// The first ten ñ and Ñ lose their tilde, as the geocoders of old asked.
QString sinEnes(QString direccion)
{
    // Each letter has its own count of ten, so an eleventh ñ stays. The search can resume at the
    // same place because the letter there has just been replaced.
    for (const auto& [con, sin] : {std::pair{QChar(0xF1), QChar('n')}, std::pair{QChar(0xD1), QChar('N')}}) {
        qsizetype desde = 0;
        for (int i = 0; i < 10; ++i) {
            desde = direccion.indexOf(con, desde);
            if (desde < 0)
                break;
            direccion[desde] = sin;
        }
    }
    return direccion;
}

QString paginaGoogle(const Ajustes& a, const VisorMapa& v, const QString& direccion, const ServiciosMapa& s)
{
    static const QStringList tipos{"ROADMAP", "SATELLITE", "HYBRID", "TERRAIN"};
    // The value becomes an index into MapTypeId, so a name outside the list falls back to ROADMAP;
    // hybrid in small letters still gives HYBRID.
    const QString tipo = tipos.contains(a._vistamapstipo.trimmed().toUpper())
                             ? a._vistamapstipo.trimmed().toUpper()
                             : QString("ROADMAP");
    // The callback must carry the name of the page's initMap function, which is defined ahead of
    // this script's tag so that it exists when the service calls it.
    const QString script =
        s.google + "/maps/api/js?key=" + parametro(a._clavemapsgoogle.trimmed()) + "&callback=initMap";
    // All values go in with a single arg call, so a %2 inside an address stays text and is not
    // filled by the next value.
    return QString(R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<meta http-equiv="X-UA-Compatible" content="IE=edge">
<meta name="viewport" content="initial-scale=1.0, user-scalable=no">
<title>Busqueda en Google Maps</title>
<style>html, body { height: 100%; margin: 0; } #map_canvas { width: calc(100% - 18px); height: calc(100% - 20px); }</style>
<script>
var direccion = %1;
var icono = %2;
function initMap() {
  var geocoder = new google.maps.Geocoder();
  var map = new google.maps.Map(document.getElementById("map_canvas"), {
    zoom: %3,
    mapTypeId: google.maps.MapTypeId[%4]
  });
  geocoder.geocode({ address: direccion }, function (results, status) {
    if (status == "OK") {
      map.setCenter(results[0].geometry.location);
      var marker = new google.maps.Marker({ map: map, position: results[0].geometry.location, draggable: false, icon: icono });
      var info = new google.maps.InfoWindow({ content: "<br>" + results[0].formatted_address + "<br>", maxWidth: 200 });
      info.open(map, marker);
    } else {
      alert("Se ha producido un fallo por: " + status);
    }
  });
}
</script>
<script async defer src="%5"></script>
</head>
<body>
<div id="map_canvas"></div>
</body>
</html>
)")
        .arg(literal(direccion), literal(s.googleEstaticos + "/mapspro/images/stock/61-green-dot.png"),
             QString::number(v.zoom), literal(tipo), atributo(script));
}

// The view comes from the bounds of the first result, so the viewer's zoom plays no part here. The
// first geocode() finds no searchManager, asks for the search module and runs again once it has
// loaded.
QString paginaBing(const Ajustes& a, const QString& direccion, const ServiciosMapa& s)
{
    const QString script = s.bing + "/api/maps/mapcontrol?callback=GetMap";
    return QString(R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<meta http-equiv="X-UA-Compatible" content="IE=edge">
<title>Bing Maps</title>
<style>html, body { height: 100%; margin: 0; } #myMap { position: absolute; width: 100%; height: 100%; }</style>
<script>
var direccion = %1;
var clave = %2;
var map, searchManager;
function GetMap() {
  map = new Microsoft.Maps.Map("#myMap", { credentials: clave });
  geocode();
}
function geocode() {
  if (!searchManager) {
    Microsoft.Maps.loadModule("Microsoft.Maps.Search", function () {
      searchManager = new Microsoft.Maps.Search.SearchManager(map);
      geocode();
    });
    return;
  }
  searchManager.geocode({
    where: direccion,
    callback: function (r) {
      if (r && r.results && r.results.length > 0) {
        map.entities.push(new Microsoft.Maps.Pushpin(r.results[0].location));
        map.setView({ bounds: r.results[0].bestView });
      }
    },
    errorCallback: function () { alert("No se han encontrado resultados."); }
  });
}
</script>
<script async src="%3"></script>
</head>
<body>
<div id="myMap"></div>
</body>
</html>
)")
        .arg(literal(direccion), literal(a._clavemapsbing.trimmed()), atributo(script));
}

} // namespace

QString postalDeNumero(qint64 numero)
{
    return QString::number(numero);
}

std::optional<VisorMapa> abrirMapa(Entorno& app, const PeticionMapa& peticion)
{
    VisorMapa v;
    v.direccion = QString(peticion.direccion).replace('"', ' ');
    // España alone, with or without commas around it, counts as no address.
    QString soloPais = v.direccion;
    soloPais.remove(',');
    if (v.direccion.trimmed().isEmpty() || soloPais.trimmed().toUpper() == QString("ESPAÑA")) {
        app.dialogos.mostrar(
            {"No hay datos de localización para mostrar en el visor de Mapas", "Visor", Icono::Pregunta});
        return std::nullopt;
    }
    v.postal = peticion.postal ? peticion.postal->trimmed().rightJustified(5, '0') : QString("99999");
    // The third and fourth digits decide: 28001 has 00 there and gets 18, as does 8001 once padded
    // to 08001; 28200 has 20 and the default 99999 has 99, so both get 17.
    v.zoom = v.postal.mid(2, 2) == "00" ? 18 : 17;
    v.bing = app.ajustes._clasemaps == 1;
    v.titulo = v.bing ? "Visor Bing Maps" : "Visor Google Maps";
    // Without its key the service draws no map, only its own complaint in English.
    if ((v.bing ? app.ajustes._clavemapsbing : app.ajustes._clavemapsgoogle).trimmed().isEmpty()) {
        app.dialogos.aviso("No se ha indicado la clave del servicio de mapas en la configuración", v.titulo);
        return std::nullopt;
    }
    return v;
}

QByteArray paginaMapa(const Ajustes& ajustes, const VisorMapa& visor, const ServiciosMapa& servicios)
{
    // The tilde is lost just in the page's copy; the viewer keeps the address as it was.
    const QString direccion = sinEnes(visor.direccion.trimmed());
    const QString pagina = visor.bing ? paginaBing(ajustes, direccion, servicios)
                                      : paginaGoogle(ajustes, visor, direccion, servicios);
    return pagina.toUtf8();
}

QString escribirPaginaMapa(Entorno& app, const QByteArray& pagina)
{
    // The name is fixed, so a new map replaces the page before it. When writing fails the message
    // has been shown and the caller gets an empty path.
    QString ruta = app.carpetas.temporal() + '/' + archivoPagina;
    if (Status escrita = os::replaceFile(ruta, pagina); !escrita) {
        app.dialogos.error(escrita.error().message, "Visor");
        return {};
    }
    return ruta;
}

void borrarPaginaMapa(Entorno& app)
{
    QFile::remove(app.carpetas.temporal() + '/' + archivoPagina);
}

} // namespace tavorix
