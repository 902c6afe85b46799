local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……きゃっ！？');","KWA();","NAM('オルラヴィン');","MES('しっかりつかまっていて。落としたりしない\nから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん、私、重いですから！');","KWA();","NAM('オルラヴィン');","MES('ちっとも。君一人くらい、どこまでだって運\nべるよ。');","KWA();","EEN('label8');"] ]]
function story_1100030023()
	setupResource(a)
	startScript(b)
end
story_1100030023()
