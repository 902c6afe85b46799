local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊蓮司');","MES('$LASTNAMEさん、驚かせてしまったね。詳しい\nことは、日を改めて話すよ。');","KWA();","NAM('榊蓮司');","MES('今夜はただ、皆の無事をこの目で確かめに来\nただけなんだ。');","KWA();","NAM('榊蓮司');","MES('……この人たちのことを、どうかよろしく頼\nむね。');","KWA();","EEN('label8');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
