local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なんなら、俺が用心棒代わりについていって\nやろうか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんまで……。気持ちは嬉しい\nけど、会社に連れていくなんて無理だよ)');","KWA();","EEN('label2');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
