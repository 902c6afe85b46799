local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(行ってらっしゃい、か。今朝と逆だな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……早く、帰ってきてくれますように)');","KWA();","NAM('$OWNER');","NAR('門の外に出ると、二つの背中が街灯の下を遠\nざかっていくのが見えた。');","KWA();","NAM('$OWNER');","NAR('四百年前から来た人と、十年前に来た人。');","KWA();","NAM('$OWNER');","NAR('二人の姿が角を曲がって見えなくなるまで、\n私は夜風の中に立っていた。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
