// The records of a reset test.
#define TAV_RECORD(r) record_of(#r, r, false)
const std::vector<named_record> kRecords = {
    TAV_RECORD(a),
    TAV_RECORD_WITH_HANDLES(ghost),
};
