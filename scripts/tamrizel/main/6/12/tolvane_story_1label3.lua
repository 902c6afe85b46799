local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s007_t1.jpg","chara/qk_03ca_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('内緒にしていて、ごめん。タムリゼルが知っ\nたら、また怒りそうだったから。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、いたずらっぽく肩をす\nくめてみせた。');","KWA();","NAM('オルラヴィン');","MES('君の取材先がここだと聞いて、少しだけ口添\nえをさせてもらったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('心当たりって、このことだったんですね。');","KWA();","EEN('label4');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
