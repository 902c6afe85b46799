local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('……来ると思っていたわ。');","KWA();","NAM('$OWNER');","NAR('編集長は赤ペンを置くと、椅子ごとこちらに\n向き直った。');","KWA();","NAM('$OWNER');","NAR('隣の席で、榊さんが黙ってパソコンの電源を\n入れる音がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('異動のことで、お話があります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('五分でいいんです。どうか、私の話を聞いて\nください。');","KWA();","EEN('label9');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
