local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(別館の特集って、お城の言い伝えを追いか\nける企画だよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、まだ半人前の私なんかを推して\nくれたんだろう)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
