"""A plain reading of a text by a statistical voice, which the children's giggles are made of:
Festival finds the phonemes, hts_engine their spectra and pitch."""

import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

FRAME_SECONDS = 0.005
_LABEL_TICKS_A_FRAME = 50000
_COEFFICIENTS = 45
_SUNG_CONSONANTS = {"l", "m", "n", "ng", "r", "w", "y"}
_MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"

# Words that the dictionary lacks or says otherwise; 1 marks the stressed syllable.
_PRONUNCIATIONS = {
    "aha": "((aa) 0) ((hh aa) 1)",
}

_SCRIPT = """
(voice_cmu_us_slt_arctic_hts)
; Pause at punctuation, and nowhere else.
(set! phrase_cart_tree simple_phrase_cart_tree)
(Parameter.set 'Phrase_Method 'cart_tree)
{entries}
(set! utterance (SynthText "{text}"))
(hts_dump_feats utterance hts_feats_list "labels")
(mapcar
  (lambda (phone)
    (format t "%s %s\\n" (item.name phone) (item.feat phone "ph_vc")))
  (utt.relation.items utterance 'Segment))
"""


@dataclass(frozen=True)
class Phone:
    name: str
    frames: int
    vowel: bool


@dataclass(frozen=True)
class Reading:
    phones: list
    spectra: np.ndarray  # a mel-cepstrum for each frame
    pitch: np.ndarray  # in hertz for each frame; 0 where unvoiced


def _script(text):
    entries = (f'(lex.add.entry \'("{word}" {kind} ({syllables})))'
               for word, syllables in _PRONUNCIATIONS.items() for kind in ("nil", "j", "v", "n"))
    return _SCRIPT.format(entries="\n".join(entries), text=text)


def _phones(descriptions, timings):
    phones = []
    for description, timing in zip(descriptions.splitlines(), timings.splitlines(), strict=True):
        name, vowel = description.split()
        start, end = (int(ticks) // _LABEL_TICKS_A_FRAME for ticks in timing.split()[:2])
        phones.append(Phone(name, end - start, vowel == "+"))
    return phones


def _fill_voicing(phones, pitch):
    """The model leaves parts of some vowels and hums unvoiced, which sounds hoarse."""
    sung = np.repeat([phone.vowel or phone.name in _SUNG_CONSONANTS for phone in phones],
                     [phone.frames for phone in phones])
    voiced = np.flatnonzero(pitch)
    return np.where(sung, np.interp(np.arange(len(pitch)), voiced, pitch[voiced]), pitch)


def read(text):
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        (folder / "read.scm").write_text(_script(text))
        descriptions = subprocess.check_output(["festival", "-b", "read.scm"], cwd=folder, text=True)
        subprocess.check_call(
            ["hts_engine", "-m", _MODEL, "-od", "timings", "-om", "spectra", "-of", "pitch", "labels"],
            cwd=folder)
        phones = _phones(descriptions, (folder / "timings").read_text())
        spectra = np.fromfile(folder / "spectra", np.float32).astype(float)
        pitch = np.exp(np.fromfile(folder / "pitch", np.float32).astype(float))
    return Reading(phones, spectra.reshape(-1, _COEFFICIENTS), _fill_voicing(phones, pitch))


def retime(reading, lengths):
    """The reading's spectra and pitch, with each phone stretched to its length in frames."""
    old_edges = np.cumsum([0] + [phone.frames for phone in reading.phones], dtype=float)
    # The silences at both ends are cut short rather than squeezed.
    old_edges[0], old_edges[-1] = old_edges[1] - lengths[0], old_edges[-2] + lengths[-1]
    source = np.interp(np.arange(int(sum(lengths))), np.cumsum([0, *lengths]), old_edges)
    frames = np.arange(len(reading.pitch))
    spectra = np.column_stack([np.interp(source, frames, row) for row in reading.spectra.T])
    return spectra, reading.pitch[np.clip(np.round(source).astype(int), 0, frames[-1])]
