local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f5_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f5_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('ちぇっ、仲がいいこって。……ま、気をつけ\nて行ってこいよ。');","KWA();","NAM('オルラヴィン');","MES('行ってらっしゃい、$FIRSTNAME。君の帰りを、\nここで待っているからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。行ってきます！');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
