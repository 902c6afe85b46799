local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、召し上がれ。僕の自慢の一品だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり……冷凍庫の中身、どれもこれも\nカチカチに凍ってる)');","KWA();","NAM('$OWNER');","NAR('止める間もなく、オルラヴィンさんは凍った\n唐揚げをひょいと口に放り込んだ。');","KWA();","NAM('オルラヴィン');","MES('……うん、歯ごたえがあるね。この時代の料\n理は、ずいぶん冷たいんだなあ。');","KWA();","NAM('$OWNER');","NAR('ガリッ、ゴリッと、およそ食べ物とは思えな\nい音が台所に響いた。');","KWA();","EEN('label2');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
