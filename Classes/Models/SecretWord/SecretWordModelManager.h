#pragma once

#include "Models/SecretWord/SecretWordModel.h"
#include "Models/Store/Master.h"
#include "UtilClasses/Print.h"

/// The master of secret words.
class SecretWordModelManager final : public Ref {
public:
    /// Null, and logged, for an unknown id.
    SecretWordModel* getSecretWordModelByID(int id) {
        SecretWordModel* word = findRecord(master_.all(), &SecretWordModel::getSecretWordID, id);
        if (!word) Print::error("secretWord ID err");
        return word;
    }

private:
    Master<SecretWordModel> master_{"secret_word/json/secret_word.json"};
};
