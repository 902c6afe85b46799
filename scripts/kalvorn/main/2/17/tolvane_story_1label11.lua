local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('待てよ、$FIRSTNAME。外で騒ぎがあったばかり\nだろ。一人で出るのは危ねえって。');","KWA();","NAM('カルヴォルン');","MES('セスマイアの言うとおりだ。……俺が出る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ。');","KWA();","EEN('NULL');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
