local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('並んで歩き出すと、すれ違う人たちの視線が\nちらちらとオルラヴィンさんに向けられる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……なんだか、見られてますね。');","KWA();","NAM('$OWNER');","NAR('背の高い美形と手をつないで歩いているのだ\nから、当然かもしれない。');","KWA();","EEN('label13');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
