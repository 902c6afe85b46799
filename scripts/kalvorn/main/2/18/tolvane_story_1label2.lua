local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、闇に紛れて訪ねてくる者は、刺客\nと相場が決まっている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('決まってません！\u3000この時代に刺客なんてい\nませんから！');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
