local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二月十三日、バレンタインデーの前の晩。');","KWA();","NAM('$OWNER');","NAR('みんなが部屋に引き上げたあと、セスマイア\nさんと私は、また台所に立っていた。');","KWA();","NAM('$OWNER');","NAR('調理台の上には、ハートの型に流したばかり\nのチョコレートが並んでいる。');","KWA();","EEN('label2');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
