local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","FIN('0','0','0');","NAM('カルヴォルン');","MES('怪しい女め。この屋敷の周りを嗅ぎ回って、\n何を企んでいる。');","KWA();","NAM('$OWNER');","NAR('「ひいっ！」');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんだ……。お隣さん相手に\n何をそんなに怒ってるの？)');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの鋭い眼光に、コルダヴィ\nルさんはすっかり縮み上がっている。');","KWA();","EEN('label7');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
