#pragma once

#include "UtilClasses/Prelude.h"

/// A way to send a text through another app. Callers pass plain text: it is percent-encoded here.
class Share : public Ref {
public:
    /// False when the app could not be asked.
    virtual bool sendMessage(const std::string& text) = 0;
    /// The link that carries `text`.
    virtual std::string wrapURL(const std::string& text) const = 0;

protected:
    static bool openURL(const std::string& url, const std::string& failureText);
};

/// Shares through the LINE app, when it is installed.
class LINE final : public Share {
public:
    bool sendMessage(const std::string& text) override;
    std::string wrapURL(const std::string& text) const override;
};

/// Shares through the mail composer, with the text as the body.
class Mail final : public Share {
public:
    bool sendMessage(const std::string& text) override;
    std::string wrapURL(const std::string& text) const override;

    void setSubject(std::string subject) { subject_ = std::move(subject); }
    void setTo(std::string to) { to_ = std::move(to); }
    void setCC(std::string cc) { cc_ = std::move(cc); }
    void setBCC(std::string bcc) { bcc_ = std::move(bcc); }

private:
    std::string subject_, to_, cc_, bcc_;
};

/// Shares through Twitter's web page.
class Twitter final : public Share {
public:
    bool sendMessage(const std::string& text) override;
    std::string wrapURL(const std::string& text) const override;
};
