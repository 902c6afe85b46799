local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_up.png","chara/qk_03_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('カルヴォルンには、叱られてしまった。');","KWA();","NAM('$OWNER');","NAR('髪に、そっと指が触れる。');","KWA();","NAM('オルラヴィン');","MES('本当はね、君を連れていきたい。四百年前の\nあの城へ。');","KWA();","NAM('$OWNER');","NAR('その指は、かすかに震えていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん……)');","KWA();","EEN('label19');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
