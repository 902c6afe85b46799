local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02a_lg_r.png","chara/qk_02_f1_lg_r.png","chara/qk_03a_lg_l.png","chara/qk_03_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、こいつの言うことは話半分\nに聞いといたほうがいいぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……。');","KWA();","EEN('label14');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
