local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f10_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('オルラヴィンさんはセスマイアさんを外へ押\nし出すと、戸を閉めて鍵までかけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん！？');","KWA();","EEN('label8');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
