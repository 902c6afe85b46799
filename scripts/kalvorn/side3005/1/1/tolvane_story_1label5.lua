local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('どうどう。……今日は脚の運びがよいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの音、カルヴォルンさんだったんだ。庭\nが穴だらけにならないといいけど)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
