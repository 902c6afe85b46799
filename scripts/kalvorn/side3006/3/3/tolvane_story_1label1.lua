local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('やがて夕日が沈みきると、公園の街灯に、ぽ\nつりぽつりと明かりが灯り始めた。');","KWA();","NAM('$OWNER');","NAR('見回せば、遊歩道のベンチは、寄り添う恋人\nたちでいっぱいになっている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(な、なんだか、急に周りがカップルばっか\nり……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私たちも、そう見えてるのかな)');","KWA();","EEN('label2');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
