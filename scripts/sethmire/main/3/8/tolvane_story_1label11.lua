local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s032_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('かもな。……よし、決めた。髪、切ってもら\nうよ。この木に誓って、男らしくな。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは大きく伸びをすると、私の\n手を取って歩き出した。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
