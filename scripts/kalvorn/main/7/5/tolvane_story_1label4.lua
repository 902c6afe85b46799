local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('言えば、道の前で足が止まる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずるいです。いつも、そればっかり。');","KWA();","NAM('カルヴォルン');","MES('屋上に着くまで、待て。');","KWA();","EEN('label5');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
