local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f2_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('夜明け前から待っておりました。家主が寝坊\nとは、よいご身分ですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、すみません。今すぐ何か用意しますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……って、冷蔵庫の中は、ゆうべのうちに\n空っぽになったんだった)');","KWA();","EEN('label4');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
