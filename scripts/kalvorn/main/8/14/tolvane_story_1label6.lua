local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_sup.png","chara/qk_01_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('覚えてます。全部。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一人で置いてはおけぬって、あの日、言って\nくれたのに。');","KWA();","EEN('label7');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
