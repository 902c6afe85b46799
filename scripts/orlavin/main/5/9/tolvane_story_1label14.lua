local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f10_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……僕たちの国で、異変でもあったのかな。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんはそれきり黙り込んで、窓\nの外を見つめていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん……？)');","KWA();","EEN('label15');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
