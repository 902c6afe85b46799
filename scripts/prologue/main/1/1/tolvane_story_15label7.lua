local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03a_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('時を越えるなんて、おとぎ話みたいだね。で\nも、君が話してくれるなら聞いていたいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(全然信じてない……)');","KWA();","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
