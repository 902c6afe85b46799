local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('へへ。作戦成功だな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('成功、なんでしょうか……。');","KWA();","NAM('セスマイア');","MES('誰にも見つからなかったんだから、大成功だ\nろ。');","KWA();","EEN('label11');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
