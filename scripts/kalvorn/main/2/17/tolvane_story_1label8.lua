local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('湯上がりにのぞけば、このありさまか。');","KWA();","NAM('カルヴォルン');","MES('セスマイア、オルラヴィン、タムリゼル。貴\n様ら、戦でもしていたのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(三人とも、見事に目をそらした……)');","KWA();","EEN('label9');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
