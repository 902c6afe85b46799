local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('気になったって……本当は、会社まで来る気\nだったんですか！？\u3000だめですよ！');","KWA();","NAM('セスマイア');","MES('わ、わかったって！\u3000そんな大声出すなよ。');","KWA();","NAM('$OWNER');","NAR('私の剣幕に押されて、セスマイアさんは両手\nを上げたまま後ずさった。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
