local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('何か心当たりはあるかな。俺、知らないうち\nに怒らせたのかもしれない。');","KWA();","NAM('榊');","MES('君にまで、とばっちりがいってないといいん\nだけど。');","KWA();","NAM('$OWNER');","NAR('榊さんは苗の箱を縁側に下ろし、困ったよう\nに頭をかいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(先週から……。もしかして、あの駅前の日\nから？)');","KWA();","EEN('label9');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
