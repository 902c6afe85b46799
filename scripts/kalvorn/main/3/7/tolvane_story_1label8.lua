local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('君なら大丈夫だよ、$LASTNAMEさん。俺が保証\nする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。ありがとうございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんの言葉はありがたいけど……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜のことを考えると、もう胃が痛い)');","KWA();","EEN('NULL');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
