local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('誰も口を開かないまま、時計の針の音だけが\n居間に響いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんて声をかけたらいいんだろう……)');","KWA();","EEN('label2');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
