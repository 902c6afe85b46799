local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('わかりました。約束します。');","KWA();","NAM('$OWNER');","NAR('差し出した私の小指に、タムリゼルさんは戸\n惑ったように目を瞬かせた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そっか。指切りなんて、知らないよね)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
