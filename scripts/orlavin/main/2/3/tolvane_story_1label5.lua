local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ひときわ目を引くオルラヴィンさんを、店員\nさんもお客さんもちらちらと盗み見ている。');","KWA();","EEN('label6');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
