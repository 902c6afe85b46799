local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('だってよ、$FIRSTNAMEちゃんの手作りだぜ。う\nまいに決まってる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('実は、最初に作ったのは失敗しちゃったんで\nす。');","KWA();","NAM('セスマイア');","MES('失敗？');","KWA();","EEN('label6');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
