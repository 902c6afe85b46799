local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('やあ、$LASTNAMEさん。改まってどうしたの？');","KWA();","NAM('$OWNER');","NAR('私は嵐の夜に現れた四人のことを、榊さんに\n打ち明けた。');","KWA();","NAM('$OWNER');","NAR('鎧に刀、昔の言葉づかい。笑われるのは覚悟\nのうえだった。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
