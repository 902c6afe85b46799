local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんの一言で、食卓の空気ががら\nりと変わった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなの視線が、痛い……)');","KWA();","EEN('label2');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
