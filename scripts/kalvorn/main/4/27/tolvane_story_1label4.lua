local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_lg_m.png","chara/qk_05_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ごめん、遅くなった……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。');","KWA();","NAM('$OWNER');","NAR('榊さんは床に座り込んだ警備員たちと、カル\nヴォルンさんと、私の顔を順に見た。');","KWA();","NAM('榊');","MES('……何があったのか、だいたいわかったよ。');","KWA();","NAM('榊');","MES('編集長。申し訳ありませんが、この場は私に\n預けていただけませんか。');","KWA();","EEN('label5');"] ]]
function story_1100040027()
	setupResource(a)
	startScript(b)
end
story_1100040027()
