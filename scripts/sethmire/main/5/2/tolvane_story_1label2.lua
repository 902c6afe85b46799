local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは、私の頭をぽんとひとつ叩\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます、セスマイアさん。');","KWA();","EEN('label3');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
