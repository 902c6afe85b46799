local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02c_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(指先が、ときどき首に触れる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(くすぐったいのに、動けない)');","KWA();","NAM('セスマイア');","MES('……よし、できた。');","KWA();","EEN('label8');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
