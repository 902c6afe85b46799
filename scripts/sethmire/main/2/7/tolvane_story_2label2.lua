local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('でもさ、君を一人で行かせるのは落ち着かな\nいんだよ。');","KWA();","NAM('セスマイア');","MES('外は鉄の箱がびゅんびゅん走ってるんだぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('毎日通ってる道です。心配いりませんから。');","KWA();","EEN('label3');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
