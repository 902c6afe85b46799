local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなの前であんなに手を振られたら、恥\nずかしいけど……ちょっと嬉しい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(僕の名前を呼んで、か)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
