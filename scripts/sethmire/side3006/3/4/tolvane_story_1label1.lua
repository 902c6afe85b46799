local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんが差し出したのは、ころんと\nした小さな缶だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('かわいい缶ですね。');","KWA();","NAM('$OWNER');","NAR('ふたを開けると、白くてふわふわしたお菓子\nが、ぎっしり詰まっている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('マシュマロ……。');","KWA();","EEN('label2');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
