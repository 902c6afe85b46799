local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_d_pardrigo_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('「いたいた！\u3000待ちたまえ、君！」――よく\n通る声が、あたりに響いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの方は……パルドリゴさん！？');","KWA();","NAM('$OWNER');","NAR('雑誌の世界で知らない人はいない名編集者。\nうちの看板雑誌を育てた人だ。');","KWA();","EEN('label8');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
