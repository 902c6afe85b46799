local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('まだ確かなことは言えない。俺が追ってきた\n言い伝えには、続きがあるんだ。');","KWA();","NAM('榊');","MES('ただ、それを話すのは、もう少し確かめてか\nらにさせてほしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。待ちます。');","KWA();","EEN('label6');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
