local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、家の明かりは消えたまま)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんは撮影で、セスマイアさ\nんとカルヴォルンさんは旅の途中)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんも、図書館から帰っていな\nいのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま帰りました……。');","KWA();","NAM('$OWNER');","NAR('返事のない玄関で、私は小さくため息をつい\nた。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
