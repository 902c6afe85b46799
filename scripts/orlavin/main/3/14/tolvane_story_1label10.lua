local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('事務所と契約するのに要るんだ。蓮司が、弁\n護士さんと手続きをしてくれてね。');","KWA();","NAM('オルラヴィン');","MES('昔のことを何も覚えていない者として、役所\nや裁判所に何度も通ったよ。');","KWA();","EEN('label11');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
