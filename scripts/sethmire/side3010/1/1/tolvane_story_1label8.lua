local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f16_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('へへっ、冗談だよ。半分くらいはな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('半分は本気なんですね……。');","KWA();","NAM('セスマイア');","MES('さて、そろそろ寝るか。あんまり夜更かしさ\nせると、タムリゼルに叱られちまう。');","KWA();","EEN('label9');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
