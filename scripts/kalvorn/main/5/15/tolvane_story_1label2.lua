local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('このところ、毎日楽しそうだね。');","KWA();","NAM('オルラヴィン');","MES('君のコラム、僕も読んだよ。お隣さんまで褒\nめてた。');","KWA();","EEN('label3');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
