local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f8_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('助けなんかいらねえだろ。俺がここにいるん\nだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういう問題じゃありません！');","KWA();","NAM('$OWNER');","NAR('腕をほどこうとしても、びくともしない。');","KWA();","EEN('label8');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
