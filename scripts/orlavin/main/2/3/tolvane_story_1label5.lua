local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('店員さんもお客さんも、ひときわ目を引く彼\nをちらちらと盗み見ている。');","KWA();","EEN('label6');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
