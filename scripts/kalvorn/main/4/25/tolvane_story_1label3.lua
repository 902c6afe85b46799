local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_guard_lg_l.png","chara/qk_d_guard_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('警備員');","MES('抵抗しないでください！\u3000退去願います！');","KWA();","NAM('警備員');","MES('手荒な真似はしたくありません。さあ、こち\nらへ！');","KWA();","NAM('$OWNER');","NAR('警備員の一人が、カルヴォルンさんの腕を掴\nもうと手を伸ばした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください！\u3000この人は、私の知り合い\nで……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、悪い人じゃないんです！');","KWA();","NAM('$OWNER');","NAR('けれど私の声は、騒然とした編集部のざわめ\nきにかき消された。');","KWA();","EEN('label4');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
