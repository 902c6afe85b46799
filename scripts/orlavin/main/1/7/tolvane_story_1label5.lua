local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('バッグを抱えて部屋を出ると、廊下には誰の\n姿もなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ？\u3000待ってるって言ってたのに……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……まあいいか。今は一分でも惜しいし)');","KWA();","EEN('label6');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
