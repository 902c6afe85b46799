local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('気をつけてな。帰りに、うまいもんでも頼む\nぜ。');","KWA();","NAM('オルラヴィン');","MES('行ってらっしゃい、$FIRSTNAME。今日も一日、\n頑張ってね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。お留守番、お願いしますね。');","KWA();","EEN('label5');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
