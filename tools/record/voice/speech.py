"""Says a line with a neural voice from the model hub, in the mood that the line asks for."""

import functools
import re
import zlib
from dataclasses import dataclass
from fractions import Fraction

import numpy as np
from scipy import signal

from dsp import RATE, fade, gain, highpass, samples

DEFAULT_VOICE = "en_US-ljspeech-medium"
VOICES = "rhasspy/piper-voices"
FASTEST = 0.75  # a line that has to be said faster than this, against its mood, needs fewer words
SENTENCE_PAUSE = 0.25  # seconds between two sentences of one line
TAKES = 4  # how many times each line is said, of which the clearest is kept
# The clearest take is the one whose words a small recogniser gets right, and of those, the one
# whose letters a recogniser that hears sounds rather than words gets right.
WORD_LISTENER = "openai/whisper-base"
SOUND_LISTENER = "facebook/wav2vec2-base-960h"
LISTENING_RATE = 16000
ONSET = 0.03  # seconds kept before a line grows loud, which hold the start of its first sound
_STRESS, _SECONDARY = "ˈ", "ˌ"
_PUNCTUATION = ",.!?;:"
_VOWELS = set("aeiouyæɐɑɒɔəɘɚɛɜɝɞɤɨɪʉʊʌʏ")

_voice_name = DEFAULT_VOICE

# Words that the voice says otherwise, in the sounds of its reading; ˈ marks the stress.
PRONUNCIATIONS = {
    "ah": "ˈaː",
    "good": "ɡˈʊːd",  # said short, it is heard as another word
    "sunquill": "sˈʌn kwˈɪl",
}


@dataclass(frozen=True)
class Mood:
    length: float  # the voice's own pace, against its usual one; above 1 is slower
    liveliness: float  # how much the voice varies its sound (its noise scale)
    swing: float  # how much it varies the lengths of its sounds (its noise width)
    semitones: float  # a small shift of pitch, which also shortens or lengthens the line
    softness: float  # 0 leaves the high range alone, 1 takes most of it away


def use_voice(name):
    """Chooses the voice, by its name in the model hub's collection, such as "en_GB-cori-high",
    and downloads it unless it is at hand. Processes started after this speak with it too."""
    global _voice_name
    _model_files(name)
    _voice_name = name


def _model_path(name, suffix):
    from huggingface_hub import hf_hub_download

    language, speaker, quality = name.split("-")
    folder = f"{language.split('_')[0]}/{language}/{speaker}/{quality}"
    return hf_hub_download(VOICES, f"{folder}/{name}.onnx{suffix}")


@functools.cache
def _model_files(name):
    return _model_path(name, ""), _model_path(name, ".json")


def _load(name, seed):
    """A fresh voice whose chance is tied to `seed`: the model draws its noise from a generator
    that is seeded when the model is loaded."""
    import onnxruntime
    from piper import PiperVoice

    onnxruntime.set_seed(seed)
    return PiperVoice.load(*_model_files(name))


def _word(written):
    return written.strip("*,.!?").lower()


def _pronounced(chunk, word):
    """A word's sounds, as the table of pronunciations has them, its punctuation kept."""
    said = PRONUNCIATIONS.get(_word(word))
    return said + chunk[len(chunk.rstrip(_PUNCTUATION)) :] if said else chunk


def _leaned_on(chunk, word):
    """Stresses a starred word that the voice's reading left unstressed."""
    if not word.startswith("*") or _STRESS in chunk:
        return chunk
    if _SECONDARY in chunk:
        return chunk.replace(_SECONDARY, _STRESS, 1)
    vowel = next((i for i, sound in enumerate(chunk) if sound in _VOWELS), None)
    return chunk if vowel is None else chunk[:vowel] + _STRESS + chunk[vowel:]


def _reading(voice, text):
    """The sounds of each sentence, with the table's pronunciations and the starred words stressed.
    Where the voice's reading runs words together, so that they cannot be told apart, it is left
    as it is."""
    words = text.split()
    sentences = ["".join(sentence).split(" ") for sentence in voice.phonemize(text.replace("*", ""))]
    if sum(map(len, sentences)) != len(words):
        return [list(" ".join(chunks)) for chunks in sentences]
    reading, start = [], 0
    for chunks in sentences:
        mine = words[start : start + len(chunks)]
        start += len(chunks)
        reading.append(list(" ".join(_leaned_on(_pronounced(chunk, word), word)
                                     for chunk, word in zip(chunks, mine))))
    return reading


def _say(voice, sentences, mood, pace):
    from piper import SynthesisConfig

    settings = SynthesisConfig(length_scale=mood.length * pace, noise_scale=mood.liveliness,
                               noise_w_scale=mood.swing, normalize_audio=False)
    pause = np.zeros(round(SENTENCE_PAUSE * voice.config.sample_rate))
    parts = [voice.phoneme_ids_to_audio(voice.phonemes_to_ids(sentence), settings)
             for sentence in sentences]
    sound = np.concatenate([part for each in parts for part in (pause, each)][1:])
    # Read at a slightly different rate, the line is shifted in pitch.
    rate = Fraction(RATE / voice.config.sample_rate / 2 ** (mood.semitones / 12)).limit_denominator(500)
    return signal.resample_poly(sound, rate.numerator, rate.denominator)


def _heard_seconds(sound):
    """How long the line lasts once its silences are trimmed, as mastering trims them."""
    level = np.abs(sound) / np.abs(sound).max()
    start, end = np.argmax(level > gain(-36)), len(sound) - np.argmax(level[::-1] > gain(-52))
    return (end - start) / RATE


def _start_promptly(sound):
    """Shortens the murmur that some voiced first sounds begin with, where it would be heard as
    a late start, and keeps the first sound's own beginning."""
    level = np.abs(sound) / np.abs(sound).max()
    loud = np.argmax(level > gain(-30))
    return sound[max(0, loud - samples(ONSET)) :] if loud > samples(ONSET) else sound


def edits(said, heard):
    """The fewest items to put in, leave out or change to turn one sequence into the other."""
    row = list(range(len(heard) + 1))
    for number, item in enumerate(said, 1):
        diagonal, row[0] = row[0], number
        for column, other in enumerate(heard, 1):
            diagonal, row[column] = row[column], min(row[column] + 1, row[column - 1] + 1,
                                                     diagonal + (item != other))
    return row[-1]


def letters(text):
    """A text as it is compared: its words in lower case, without punctuation or hyphens."""
    return " ".join(re.sub(r"[^\w\s]|_", "", text.lower()).split())


@functools.cache
def _listener(model):
    import torch
    from transformers import pipeline

    torch.set_num_threads(1)  # each line is recorded in a process of its own
    return pipeline("automatic-speech-recognition", model=model, device="cpu")


def _unclearness(sound, text):
    """How many words, and then how many letters, listeners get wrong in a take."""
    quiet = np.zeros(LISTENING_RATE // 2)
    heard = np.concatenate([quiet, signal.resample_poly(sound, LISTENING_RATE, RATE), quiet])
    words = _listener(WORD_LISTENER)(heard, generate_kwargs={"language": "english", "task": "transcribe"})
    sounds = _listener(SOUND_LISTENER)(heard)
    return (edits(letters(text).split(), letters(words["text"]).split()),
            edits(letters(text), letters(sounds["text"])))


def _take(text, mood, limit, number):
    voice = _load(_voice_name, zlib.crc32(text.encode()) + number)
    sentences = _reading(voice, text)
    pace = 1.0
    sound = _start_promptly(_say(voice, sentences, mood, pace))
    # The end fades out over 15 ms, and the encoder may pad a little.
    while limit and (seconds := _heard_seconds(sound)) > limit - 0.03:
        pace *= 0.97 * (limit - 0.03) / seconds
        if pace < FASTEST:
            raise ValueError(f'"{text}" cannot be said in {limit} s')
        sound = _start_promptly(_say(voice, sentences, mood, pace))
    return sound


def speak(text, mood, limit):
    """The clearest of a few takes, each with chance of its own; the first of equals."""
    takes = [_take(text, mood, limit, number) for number in range(TAKES)]
    plain = text.replace("*", "")
    sound = min(takes, key=lambda take: _unclearness(take, plain)) if len(takes) > 1 else takes[0]
    return fade(sound - mood.softness * highpass(sound, 3500), fall=0.03)
