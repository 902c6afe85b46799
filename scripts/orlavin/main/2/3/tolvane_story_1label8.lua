local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('返事の代わりに、私の手からかごがひょいと\n取り上げられた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……それ、けっこう重いですよ？');","KWA();","EEN('label9');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
