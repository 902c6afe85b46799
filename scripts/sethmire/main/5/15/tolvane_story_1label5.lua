local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_04ea_lg_r.png","chara/qk_04_f20_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('止めても無駄です。私の心は、もう決まって\nおります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、どうするつもりなの？)');","KWA();","EEN('label6');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
