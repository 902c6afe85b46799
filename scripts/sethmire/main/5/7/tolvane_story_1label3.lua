local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長は、しばらく黙って私の顔を見つめて\nいた。');","KWA();","NAM('ゼンブロート');","MES('……そう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰かに助けてもらって勝っても、意味がない\nと思ったんです。');","KWA();","EEN('label4');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
