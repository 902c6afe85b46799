local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g13_s029_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_d_man2_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('中年の男性');","MES('顔を上げなさい。昼間とは、ずいぶん話が違\nうね。');","KWA();","NAM('セスマイア');","MES('俺が惚れた女に、頼まれたんだ。自分の力で\n認めてもらいたいってさ。');","KWA();","EEN('label4');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
