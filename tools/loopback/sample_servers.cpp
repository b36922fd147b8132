#include "sample_servers.h"

#include <cctype>

#include "png_maker.h"

namespace loopback {
namespace {

constexpr size_t index(Service service) { return static_cast<size_t>(service); }

bool isApiKey(const std::string& key) {
    if (key.size() != 32) return false;
    for (char c : key) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
    }
    return true;
}

const char* const kUnitNames[kSampleUnitCount] = {
    "icon_tovika_buah", "icon_tovika_hewan", "icon_tovika_angka",
    "icon_tovika_warna", "exit_tovika_id", "exit_tovika_en",
};

std::string page(const std::string& title, const std::string& content) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head>\n<body style=\"font-family:sans-serif\">\n<h1>" + title + "</h1>\n" + content +
           "\n</body></html>\n";
}

Response okJson() { return Response::json("{\"status\":\"ok\"}"); }

Response redirectTo(const std::string& location) {
    Response moved = Response::text(302, "moved\n");
    moved.headers.push_back({"Location", location});
    return moved;
}

}  // namespace

SampleServers::SampleServers(SampleOptions options) {
    for (Service service : kAllServices) {
        ServerOptions serverOptions;
        serverOptions.scheme = options.scheme;
        servers_[index(service)] = std::make_unique<Server>(serverOptions);
    }
    addRoutes();
}

SampleServers::~SampleServers() { stop(); }

bool SampleServers::start(std::string* error) {
    for (Service service : kAllServices) {
        std::string why;
        if (!servers_[index(service)]->start(&why)) {
            if (error) *error = std::string(serviceName(service)) + ": " + why;
            stop();
            return false;
        }
    }
    return true;
}

void SampleServers::stop() {
    for (auto& server : servers_) server->stop();
}

Server& SampleServers::server(Service service) { return *servers_[index(service)]; }

std::string SampleServers::baseUrl(Service service) const { return servers_[index(service)]->baseUrl(); }

const char* SampleServers::serviceName(Service service) {
    switch (service) {
        case Service::ContentServer: return "content-server";
        case Service::PlatformServer: return "platform-server";
        case Service::NativeAdNetwork: return "native-ad-network";
        case Service::GeolocationService: return "geolocation-service";
        case Service::StorePage: return "store-page";
        case Service::AppsPage: return "apps-page";
    }
    return "unknown";
}

std::vector<std::pair<std::string, std::string>> SampleServers::baseUrls() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (Service service : kAllServices) out.emplace_back(serviceName(service), baseUrl(service));
    return out;
}

std::string SampleServers::feedJson(const std::string& platformBaseUrl) {
    std::string units;
    for (int id = 1; id <= kSampleUnitCount; ++id) {
        if (!units.empty()) units += ",\n";
        units += "    {\"id_unit\": " + std::to_string(id) + ", \"name_unit\": \"" + kUnitNames[id - 1] +
                 "\", \"clickable\": " + (id == 4 ? "0" : "1") + ", \"url_image\": \"" + platformBaseUrl +
                 "/cross/v1/images/unit" + std::to_string(id) + ".png\"}";
    }
    return "{\n"
           "  \"title_id\": \"Aplikasi lain dari Tarvo Studio\",\n"
           "  \"title_en\": \"More apps from Tarvo Studio\",\n"
           "  \"desc_id\": \"Permainan belajar untuk anak-anak\",\n"
           "  \"desc_en\": \"Learning games for children\",\n"
           "  \"ads\": [\n" +
           units + "\n  ]\n}\n";
}

std::string SampleServers::nativeAdJson(const std::string& nativeBaseUrl) {
    return "{\"items\": [{\n"
           "  \"creative_url\": \"" + nativeBaseUrl + "/native/icon.png\",\n"
           "  \"imp_url\": \"" + nativeBaseUrl + "/native/impression?ad=1\",\n"
           "  \"click_url\": \"" + nativeBaseUrl + "/native/click?ad=1\",\n"
           "  \"title\": \"Read along with friendly animals\",\n"
           "  \"displayed_advertiser\": \"Kancil Kids\"\n"
           "}]}\n";
}

std::string SampleServers::geolocationJson() {
    return "{\"ip\": \"127.0.0.1\", \"country\": \"Indonesia\", \"countryCode\": \"ID\", "
           "\"city\": \"Jakarta\", \"timezone\": \"Asia/Jakarta\"}\n";
}

void SampleServers::addRoutes() {
    Server& content = server(Service::ContentServer);
    const auto ping = [](const Request& request, const std::string&) {
        if (!isApiKey(request.queryValue("key"))) return Response::json("{\"status\":\"invalid key\"}", 401);
        return okJson();
    };
    content.route("/api/app_install", ping);
    content.route("/api/app_open", ping);

    Server& platform = server(Service::PlatformServer);
    platform.routePrefix("/cross/v1/ads_request/",
                         [](const Request&, const std::string& base) { return Response::json(feedJson(base)); });
    for (int id = 1; id <= kSampleUnitCount; ++id) {
        const bool exitUnit = id >= 5;
        platform.serve("/cross/v1/images/unit" + std::to_string(id) + ".png",
                       Response::png(makeSamplePicture(exitUnit ? 640 : 128, exitUnit ? 400 : 128, id)));
    }
    platform.routePrefix("/cross/v1/ads_view/", [](const Request&, const std::string&) { return okJson(); });
    platform.routePrefix("/cross/v1/ads_click/", [](const Request& request, const std::string&) {
        return Response::html(page("Tarvo Studio", "<p>The app behind " + request.path + ".</p>"));
    });

    Server& native = server(Service::NativeAdNetwork);
    native.route("/ad", [](const Request& request, const std::string& base) {
        if (request.queryValue("adspot_id").empty()) return Response::json("{\"items\": []}");
        return Response::json(nativeAdJson(base));
    });
    native.serve("/native/icon.png", Response::png(makeSamplePicture(192, 192, 2)));
    native.route("/native/impression", [](const Request&, const std::string&) { return okJson(); });
    native.route("/native/click", [](const Request&, const std::string&) {
        return Response::html(page("Kancil Kids", "<p>Read along with friendly animals.</p>"));
    });

    server(Service::GeolocationService).route("/json/", [](const Request&, const std::string&) {
        return Response::json(geolocationJson());
    });

    // The store's page of an app, "/<package>/android", and the pages it links to.
    server(Service::StorePage).routePrefix("/", [](const Request& request, const std::string& base) {
        const std::string& path = request.path;
        const std::string marker = "/android";
        const size_t at = path.find(marker, 1);
        if (at == std::string::npos) return Response::text(404, "not found\n");
        const std::string appPage = path.substr(0, at + marker.size());
        const std::string rest = path.substr(appPage.size());
        if (rest.empty()) {
            return Response::html(page(
                "Tarvo Studio store",
                "<p>Unlock every vegetable.</p>\n<ul>\n<li><a href=\"" + base + appPage + kStoreFull +
                    "\">Buy the full game</a></li>\n<li><a href=\"" + base + appPage + kStoreMoved +
                    "\">Offers (moved)</a></li>\n<li><a href=\"" + base + appPage + kStoreBroken +
                    "\">Gift cards (broken)</a></li>\n</ul>\n"
                    "<p><a href=\"https://outside.example/help\">Help (outside the store)</a></p>"));
        }
        if (rest == kStoreFull) return Response::html(page("The full game", "<p>Every vegetable, every game.</p>"));
        if (rest == kStoreMoved) return redirectTo(base + appPage + kStoreFull);
        if (rest == kStoreBroken) return Response::text(500, "the shop is closed\n");
        return Response::text(404, "not found\n");
    });

    Server& apps = server(Service::AppsPage);
    apps.route(kAppsPage, [](const Request&, const std::string& base) {
        return Response::html(page(
            "Tovika apps", "<ul>\n<li><a href=\"" + base + kAppsPage + "/buah\">Tovika Buah</a></li>\n<li><a href=\"" +
                               base + kAppsPage + "/hewan\">Tovika Hewan</a></li>\n<li><a href=\"" + base + kAppsPage +
                               kAppsMoved + "\">Tovika Angka (moved)</a></li>\n<li><a href=\"" + base + kAppsPage +
                               kAppsBroken + "\">Tovika Warna (broken)</a></li>\n</ul>\n"
                               "<p><a href=\"gameview:exit\">Back to the game</a></p>"));
    });
    apps.route(std::string(kAppsPage) + "/buah", [](const Request&, const std::string&) {
        return Response::html(page("Tovika Buah", "<p>Learn the names of fruit.</p>"));
    });
    apps.route(std::string(kAppsPage) + "/hewan", [](const Request&, const std::string&) {
        return Response::html(page("Tovika Hewan", "<p>Learn the names of animals.</p>"));
    });
    apps.route(std::string(kAppsPage) + kAppsMoved, [](const Request&, const std::string& base) {
        return redirectTo(base + kAppsPage + "/buah");
    });
    apps.route(std::string(kAppsPage) + kAppsBroken, [](const Request&, const std::string&) {
        return Response::text(500, "this page is broken\n");
    });
}

}  // namespace loopback
