local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、聞け。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……聞きます。');","KWA();","NAM('カルヴォルン');","MES('黙って発とうとしたのは、お前の顔を見てし\nまえば、発てなくなるからだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなの、ずるいです。');","KWA();","EEN('label6');"] ]]
function story_1100060024()
	setupResource(a)
	startScript(b)
end
story_1100060024()
