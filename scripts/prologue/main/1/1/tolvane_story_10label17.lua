local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('台所に入ると、音の出どころはどうやら冷蔵\n庫らしかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……冷蔵庫の、中から？)');","KWA();","EEN('NULL');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
