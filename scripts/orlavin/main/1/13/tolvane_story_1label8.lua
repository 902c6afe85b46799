local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おっ、$FIRSTNAMEちゃん、おかえり！\u3000遅かっ\nたじゃねえか。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは座布団を枕に寝そべったま\nま、のんきに手を振った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……この部屋、いったい何が\nあったんですか？');","KWA();","EEN('label9');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
