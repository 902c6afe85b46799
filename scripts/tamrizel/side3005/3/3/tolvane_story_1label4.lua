local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私は平気です。戦場の矢に比べれば、これし\nき。');","KWA();","NAM('タムリゼル');","MES('……それより、あなたの箱は。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(チョコ、無事かな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よかった、潰れてません。');","KWA();","EEN('label5');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
