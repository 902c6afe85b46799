local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('よかろう。今宵はもう休め。続きは明日、改\nめて聞く。');","KWA();","NAM('タムリゼル');","MES('……恐れ入ります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ガラスは、私が片づけておきますね。');","KWA();","EEN('label8');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
