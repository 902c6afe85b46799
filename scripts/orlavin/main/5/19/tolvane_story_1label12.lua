local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('元の世界の僕は、きっとあの時代へ帰って家\nを立て直し、異国の船を退けたんだ。');","KWA();","NAM('オルラヴィン');","MES('僕が帰らなければ、君の生きてきた世界は戻\nらない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな……。');","KWA();","EEN('label13');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
