/*
 * Makes a P-256 key with a certificate signed by that same key, and builds OpenSSL server contexts
 * from such a pair. The two halves meet only in the PEM text of TlsIdentity, so one identity can
 * serve several contexts and no key or certificate object has to be kept between them. A failure
 * gives an empty result and, if the caller passed a string, a short reason with OpenSSL's own
 * error text.
 */
#include "tls_identity.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace loopback {
namespace {

// Takes the oldest entry off the thread's OpenSSL error queue. With an empty queue the result is
// just the given words, without a colon.
std::string opensslError(const std::string& what) {
    const unsigned long code = ERR_get_error();
    char text[256] = {};
    if (code != 0) ERR_error_string_n(code, text, sizeof text);
    return what + (code != 0 ? std::string(": ") + text : std::string());
}

bool isIpAddress(const std::string& name) {
    unsigned char buffer[16];
    return inet_pton(AF_INET, name.c_str(), buffer) == 1 || inet_pton(AF_INET6, name.c_str(), buffer) == 1;
}

// Runs a writer against a memory BIO and copies the text out before the BIO, which owns the bytes,
// is freed. An empty string means failure, which the caller checks for.
std::string pemOf(int (*write)(BIO*, void*), void* object) {
    BIO* bio = BIO_new(BIO_s_mem());
    if (!bio) return {};
    std::string out;
    if (write(bio, object) == 1) {
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        if (size > 0) out.assign(data, static_cast<size_t>(size));
    }
    BIO_free(bio);
    return out;
}

int writeCertificate(BIO* bio, void* cert) { return PEM_write_bio_X509(bio, static_cast<X509*>(cert)); }

// Without a cipher or passphrase the key is written unencrypted, so makeServerContext can read it
// back without asking for one.
int writeKey(BIO* bio, void* key) {
    return PEM_write_bio_PrivateKey(bio, static_cast<EVP_PKEY*>(key), nullptr, nullptr, 0, nullptr, nullptr);
}

// Frees both objects on every way out of makeSelfSignedIdentity; the OpenSSL free functions accept
// null, so a half-filled one is fine.
struct Owned {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    ~Owned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

}  // namespace

std::optional<TlsIdentity> makeSelfSignedIdentity(const std::vector<std::string>& names, std::string* error) {
    const auto fail = [error](const std::string& what) -> std::optional<TlsIdentity> {
        if (error) *error = opensslError(what);
        return std::nullopt;
    };
    Owned owned;
    owned.key = EVP_EC_gen("P-256");
    if (!owned.key) return fail("key generation failed");
    owned.cert = X509_new();
    if (!owned.cert) return fail("certificate allocation failed");
    X509* cert = owned.cert;
    // The version field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Starting an hour back keeps the certificate valid for a client whose clock is a little
    // behind.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
    X509_set_pubkey(cert, owned.key);
    // This pointer belongs to the certificate, so the entry is added in place and the name must
    // not be freed. Using it as issuer too makes the certificate self-issued.
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("tovika loopback"), -1, -1, 0);
    X509_set_issuer_name(cert, subject);

    std::string alternativeNames;
    for (const std::string& name : names) {
        if (!alternativeNames.empty()) alternativeNames += ",";
        alternativeNames += (isIpAddress(name) ? "IP:" : "DNS:") + name;
    }
    if (!alternativeNames.empty()) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* extension =
            X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, alternativeNames.c_str());
        if (!extension) return fail("subject alternative names refused");
        // The certificate takes a copy, so the extension is still ours to free.
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers all the fields set above; a later change
    // would invalidate it.
    if (X509_sign(cert, owned.key, EVP_sha256()) == 0) return fail("signing failed");

    TlsIdentity identity;
    identity.certificatePem = pemOf(&writeCertificate, cert);
    identity.privateKeyPem = pemOf(&writeKey, owned.key);
    if (identity.certificatePem.empty() || identity.privateKeyPem.empty()) return fail("PEM export failed");
    return identity;
}

void SslContextDeleter::operator()(ssl_ctx_st* context) const { SSL_CTX_free(context); }

SslContext makeServerContext(const TlsIdentity& identity, std::string* error) {
    const auto fail = [error](const std::string& what) {
        if (error) *error = opensslError(what);
        return SslContext();
    };
    SslContext context(SSL_CTX_new(TLS_server_method()));
    if (!context) return fail("TLS context failed");
    BIO* certBio = BIO_new_mem_buf(identity.certificatePem.data(), static_cast<int>(identity.certificatePem.size()));
    X509* cert = certBio ? PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(certBio);
    BIO* keyBio = BIO_new_mem_buf(identity.privateKeyPem.data(), static_cast<int>(identity.privateKeyPem.size()));
    EVP_PKEY* key = keyBio ? PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(keyBio);
    // The context takes its own references to the certificate and key, so the local ones are
    // released below whether or not this worked.
    const bool ok = cert && key && SSL_CTX_use_certificate(context.get(), cert) == 1 &&
                    SSL_CTX_use_PrivateKey(context.get(), key) == 1;
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!ok) return fail("TLS identity refused");
    return context;
}

}  // namespace loopback
