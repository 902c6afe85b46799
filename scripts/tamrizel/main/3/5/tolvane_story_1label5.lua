local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_d_guard_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(馬で町を走る人なんて、普通は信じないよ\nね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('馬なんて、この辺りにいるはずありません。\n見間違いじゃないでしょうか。');","KWA();","NAM('警察官');","MES('通報は一件じゃないんですよ。蹄の音を聞い\nたという人も、何人もいましてね。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
