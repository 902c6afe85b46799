local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('案ずるな、タムリゼル。');","KWA();","NAM('カルヴォルン');","MES('縁と中心の数歩は、俺が測ると申したであろ\nう。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、タムリゼルさんの肩に\n手を置いた。');","KWA();","NAM('カルヴォルン');","MES('俺は、貴様の算術を信じておる。');","KWA();","EEN('label5');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
