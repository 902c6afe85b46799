local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_direct214.png"],"sounds":["sound/qk_02_05_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('なあ。俺が道を誤りそうになったら、君が止\nめてくれ。');","KWA();","NAM('セスマイア');","MES('君の声なら、きっと俺にも届く。');","KWA();","NAM('$OWNER');","NAR('つないだ手に、ぎゅっと力がこもった。');","KWA();","STO('0');","EEN('label14');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
