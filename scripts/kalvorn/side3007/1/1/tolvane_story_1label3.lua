local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夢の中で、私は屋根裏への細い階段をのぼっ\nていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、まだ寝てるのかな……)');","KWA();","EEN('label4');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
