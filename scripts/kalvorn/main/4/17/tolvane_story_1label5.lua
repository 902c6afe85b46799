local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('でも、昨日届いたばかりの見本には……。');","KWA();","NAM('$OWNER');","NAR('榊さんの指が、揺れる車内でぱらぱらとペー\nジをめくっていく。');","KWA();","EEN('label6');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
