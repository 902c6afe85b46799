local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('無理にとは言わん。だが、考えておけ。');","KWA();","NAM('カルヴォルン');","MES('給金は、今の勤め先に劣らぬだけ出す。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。嬉しい……でも)');","KWA();","EEN('NULL');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
