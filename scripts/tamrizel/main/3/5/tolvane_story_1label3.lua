local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_d_guard_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(下手なことを言ったら、かえって怪しまれ\nる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ここは、知らないふりを通そう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、何も見ていません。今、家を出てきた\nばかりなので。');","KWA();","NAM('警察官');","MES('家を出たばかりで、そんなに息を切らしてい\nるんですか。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
