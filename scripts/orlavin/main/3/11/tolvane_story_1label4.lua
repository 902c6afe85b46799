local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f1_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん、驚くのは早いよ。Stellamoor\nの人が、来週にも会いたいって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('来週！？\u3000そんなに急にですか？');","KWA();","NAM('オルラヴィン');","MES('蓮司に電話をしてもらったら、そう言われた\nんだ。');","KWA();","EEN('label5');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
