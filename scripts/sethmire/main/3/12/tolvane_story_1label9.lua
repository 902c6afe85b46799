local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('髪を落とすのは、俺たちにとって、故郷を捨\nてるようなものなんだ。');","KWA();","NAM('榊');","MES('あいつなりに、けじめをつけてるんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……榊さんは、セスマイアさんのことがよく\nわかっているんですね。');","KWA();","EEN('label10');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
