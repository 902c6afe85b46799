local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('友だち……。');","KWA();","NAM('榊');","MES('そう。だから、放っておけないんだ。');","KWA();","NAM('榊');","MES('よかったら、俺から編集長に話してみるよ。\n昔から、少しは顔が利くからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。ありがとうございます。');","KWA();","EEN('label2');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
