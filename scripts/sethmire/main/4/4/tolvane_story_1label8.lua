local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お気持ちだけ、ありがたく受け取っておきま\nす。でも、部屋に入るのは今日だけですよ。');","KWA();","NAM('セスマイア');","MES('へへ、了解。家主さんの言いつけは守るぜ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
