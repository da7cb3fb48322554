// The browser's (or node's) locale data for the culture, read through Intl. Patterns are read off
// formatToParts of a moment whose fields are all one digit (5 Jan 0005 03:04:06), so a padded
// field shows as two letters; the calendar is Gregorian and the digits Latin whatever the
// locale's own.
mergeInto(LibraryManager.library, {
  skylift_locale_json: function(requested) {
    const name = UTF8ToString(requested);
    const marks = /[\u200E\u200F\u061C]/g;
    const part = (parts, type) => (parts.find((p) => p.type === type) || {value: ''}).value;
    let result;
    try {
      const tag = Intl.getCanonicalLocales(name)[0];
      if (Intl.NumberFormat.supportedLocalesOf([tag]).length === 0) {
        throw new RangeError('no locale data');
      }
      const numbers = new Intl.NumberFormat(tag, {numberingSystem: 'latn'});
      const negative = numbers.formatToParts(-1234567890.5);
      const groups = negative.filter((p) => p.type === 'integer').map((p) => p.value.length);
      const signed = new Intl.NumberFormat(tag, {numberingSystem: 'latn', signDisplay: 'always'});
      const moment = new Date(Date.UTC(2000, 0, 5, 3, 4, 6));
      moment.setUTCFullYear(5);
      const options = {timeZone: 'UTC', calendar: 'gregory', numberingSystem: 'latn'};
      const letters = {year: 'y', month: 'M', day: 'd', minute: 'm', second: 's'};
      const hourLetters = {h12: 'h', h23: 'H', h11: 'K', h24: 'k'};
      const pattern = (style) => {
        const format = new Intl.DateTimeFormat(tag, Object.assign({}, options, style));
        const hour = hourLetters[format.resolvedOptions().hourCycle];
        return format.formatToParts(moment).map((p) => {
          if (p.type === 'literal') {
            return /[A-Za-z']/.test(p.value) ? "'" + p.value.replace(/'/g, "''") + "'" : p.value;
          }
          if (p.type === 'dayPeriod') return 'a';
          const letter = p.type === 'hour' ? hour : letters[p.type];
          if (!letter || !/^[0-9]+$/.test(p.value)) throw new RangeError('a date field ' + p.type);
          return letter.repeat(p.value.length);
        }).join('');
      };
      const period = (hour) => {
        const format = new Intl.DateTimeFormat(
            tag, Object.assign({}, options, {timeStyle: 'short', hourCycle: 'h12'}));
        return part(format.formatToParts(new Date(Date.UTC(2000, 0, 5, hour))), 'dayPeriod');
      };
      result = {
        name: tag,
        decimal: part(negative, 'decimal'),
        group: part(negative, 'group'),
        minus: part(negative, 'minusSign').replace(marks, ''),
        plus: part(signed.formatToParts(1), 'plusSign').replace(marks, ''),
        nan: numbers.format(NaN),
        infinity: numbers.format(Infinity),
        grouping: groups[groups.length - 1],
        secondaryGrouping: groups.length > 2 ? groups[groups.length - 2] : 0,
        date: pattern({dateStyle: 'short'}),
        time: pattern({timeStyle: 'medium'}),
        shortTime: pattern({timeStyle: 'short'}),
        am: period(3),
        pm: period(15),
      };
    } catch (error) {
      result = {error: String(error.message || error)};
    }
    Module.skyliftLocaleJson = JSON.stringify(result);
    return lengthBytesUTF8(Module.skyliftLocaleJson) + 1;
  },

  skylift_copy_locale_json: function(out, size) {
    stringToUTF8(Module.skyliftLocaleJson, out, size);
    Module.skyliftLocaleJson = undefined;
  },
});
