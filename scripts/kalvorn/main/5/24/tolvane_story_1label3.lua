local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s002_t1.jpg","chara/qk_02ba_lg_r.png","chara/qk_02_f2_lg_r.png","chara/qk_03ba_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","FIN('0','0','0');","NAM('セスマイア');","MES('おっ、来た来た！\u3000$FIRSTNAME、こっちだ！');","KWA();","NAM('オルラヴィン');","MES('いらっしゃい、$FIRSTNAME。今夜は僕らが案内\n役だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、オルラヴィンさん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お二人とも、その格好……。');","KWA();","EEN('label4');"] ]]
function story_1100050024()
	setupResource(a)
	startScript(b)
end
story_1100050024()
