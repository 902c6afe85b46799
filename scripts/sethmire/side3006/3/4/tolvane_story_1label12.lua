local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_02c_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('嫌いなわけ、ねえだろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('‥‥。');","KWA();","NAM('セスマイア');","MES('俺は、君のことが――');","KWA();","EEN('label13');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
