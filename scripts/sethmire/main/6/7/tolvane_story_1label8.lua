local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s028_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('友を討ったのち、桐は笑わなくなった。そし\nて一年ののち、戦場で没した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな……。');","KWA();","NAM('榊');","MES('俺を斬って、一年だ。あいつは、そこで終わ\nる。');","KWA();","EEN('label9');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
