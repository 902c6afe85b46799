local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('部屋に戻ると、セスマイアさんは床にちょこ\nんと座って、行儀よく待っていた。');","KWA();","NAM('セスマイア');","MES('おかえり、$FIRSTNAMEちゃん。……その箱、な\nんだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、なんだと思いますか？');","KWA();","EEN('label7');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
