local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('緑色です。よもぎの香りが好きなんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('小さい頃は、祖母と一緒に、土手でよもぎを\n摘んだりもしました。');","KWA();","EEN('label11');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
