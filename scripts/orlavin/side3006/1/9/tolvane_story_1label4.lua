local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは小さく息をついて、折り\nたたんだ紙を私に差し出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきの、作戦書……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……見ても、いいんですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……これ、全部オルラヴィンさんが？');","KWA();","EEN('label5');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
