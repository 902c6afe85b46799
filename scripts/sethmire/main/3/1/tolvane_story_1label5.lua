local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('体を動かせば、頭もすっきりする。ゆうべみ\nたいな夜のあとは、特にな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ゆうべ……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだ。ゆうべ、あんな話を聞いたんだ)');","KWA();","NAM('セスマイア');","MES('難しい顔するなって。腕を大きく振って、息\nは吐くほうを長くだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……。ふう、はあ……。');","KWA();","NAM('$OWNER');","NAR('腕を振ると、不思議と足が前へ出た。');","KWA();","EEN('label6');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
