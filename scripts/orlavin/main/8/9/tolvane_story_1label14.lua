local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg","chara/qk_03aa_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('大丈夫。僕がいる。');","KWA();","NAM('$OWNER');","NAR('轟音が遠ざかるまで、その腕は私を離そうと\nしなかった。');","KWA();","NAM('オルラヴィン');","MES('君の声が、聞こえた気がしたんだ。それで、\n戻ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('名前を呼んだら、来てくれるって……約束、\nでしたから。');","KWA();","EEN('label15');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
