local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんが、お返しを……？)');","KWA();","NAM('$OWNER');","NAR('三人の視線が、いっせいにカルヴォルンさん\nへ向いた。');","KWA();","EEN('label15');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
