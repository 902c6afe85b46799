local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('セスマイア、家主さんが困っているよ。放し\nてあげなって。');","KWA();","NAM('セスマイア');","MES('困ってねえよなあ？\u3000俺たちの稼ぎで買った\n酒だぞ。一緒に飲もうぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、お酒はあんまり強くないんです……。');","KWA();","EEN('label3');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
